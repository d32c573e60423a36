-- The rebuild tutorial: what a rebuild point is for.
return ComicPage{ image = "level/story/textures/rebuild", caption = "story_rebuild_1" }
