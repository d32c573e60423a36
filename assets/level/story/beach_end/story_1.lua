-- The comic shown when the beach is finished.
return ComicPage{ image = "level/story/textures/beach_end", caption = "story_beach_end_1" }
