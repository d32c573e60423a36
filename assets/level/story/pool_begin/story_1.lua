-- The comic shown when the pool opens.
return ComicPage{ image = "level/story/textures/pool_begin", caption = "story_pool_begin_1" }
