-- The comic shown when the night club is finished.
return ComicPage{ image = "level/story/textures/club_end", caption = "story_club_end_1" }
