-- Asks before the game closes. Yes quits; No (or Escape) goes back.

return DialogScreen{
  name = "quit",
  panel = "small",
  title = "quit_title",
  defaultButton = "yes",
  cancelButton = "no",
  TextBox{ name = "question", label = "quit_question", x = 210, y = 232, w = 380, h = 96 },
  MenuButton{ name = "yes", kind = "small", label = "button_yes", x = 322, y = 370,
              command = function() PostMessage(CreateNamedMessage(kQuitNow, "")) end },
  MenuButton{ name = "no", kind = "small_teal", label = "button_no", x = 478, y = 370,
              command = function() PopState() end },
}
