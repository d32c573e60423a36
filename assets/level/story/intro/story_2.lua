-- The intro comic, page 2: Mara's boat reaches the run-down resort.
return ComicPage{ image = "level/story/textures/intro_2", caption = "story_intro_2" }
