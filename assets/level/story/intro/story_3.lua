-- The intro comic, page 3: Tiko and Lani join in.
return ComicPage{ image = "level/story/textures/intro_3", caption = "story_intro_3" }
