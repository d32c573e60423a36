-- The ending comic, page 1: the resort a summer later.
return ComicPage{ image = "level/story/textures/ending_1", caption = "story_ending_1" }
