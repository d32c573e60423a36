-- The ending comic, page 3: fireworks over the club.
return ComicPage{ image = "level/story/textures/ending_3", caption = "story_ending_3" }
