-- A tutorial's pages over the screen that opened it (the rebuild tutorial on the map, a level's or a
-- mini-game's first-time tutorial). Parameter: basePath (the folder of the pages).
return ComicScreen{ name = "tutorial", overlay = true }
