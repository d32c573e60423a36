-- The comic shown when the beach opens.
return ComicPage{ image = "level/story/textures/beach_begin", caption = "story_beach_begin_1" }
