-- The ending comic, page 2: Aunt Coral visits.
return ComicPage{ image = "level/story/textures/ending_2", caption = "story_ending_2" }
