-- The instructions over a mini-game, shown every time before play. Parameter: tutorialText (a
-- string-table label, or "#" and literal text). Play starts when the button closes the screen.

local params = gStateParams or {}

return DialogScreen{
  type = "StateMinigameMessage",
  name = "minigameinstructions",
  panel = "medium",
  title = "mg_instructions_title",
  defaultButton = "play",
  TextBox{ name = "instructions", label = params.tutorialText or "", x = 184, y = 186, w = 432, h = 170 },
  MenuButton{ name = "play", label = "mg_button_start", x = 400, y = 406, command = function() PopOnNextUpdate() end },
}
