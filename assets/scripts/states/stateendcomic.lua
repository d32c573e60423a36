-- The ending comic after the last level; the credits follow it.
-- Parameters: basePath (the folder of the pages) and background.
return ComicScreen{ name = "endcomic", displayCredits = true }
