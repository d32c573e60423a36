-- Told at start when part of the saved players could not be read; the game goes on with what was
-- recovered.
gStateParams = { title = "corrupted_title", name = "corrupted_message" }
return dofile("assets/scripts/states/okdialog.lua")
