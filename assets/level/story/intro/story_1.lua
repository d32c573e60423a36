-- The intro comic, page 1: Aunt Coral's letter.
return ComicPage{ image = "level/story/textures/intro_1", caption = "story_intro_1" }
