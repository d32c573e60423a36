-- A story comic over the screen that opened it (the map's intro, a level's begin and end comics).
-- Parameters: basePath (the folder of the pages story_1.lua, story_2.lua, ...) and background.
return ComicScreen{ name = "storycomic" }
