-- The comic shown when the pool is finished.
return ComicPage{ image = "level/story/textures/pool_end", caption = "story_pool_end_1" }
