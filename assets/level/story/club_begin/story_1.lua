-- The comic shown when the night club opens.
return ComicPage{ image = "level/story/textures/club_begin", caption = "story_club_begin_1" }
