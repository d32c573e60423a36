-- A message with an OK button over the current screen. Parameters: title and name (string-table
-- labels of the title and the message). Enter and Escape close it too.
local params = gStateParams or {}
local title = params.title or "button_ok"
local message = params.name or ""

return DialogScreen{
  name = "okdialog",
  panel = "medium",
  title = title,
  defaultButton = "ok",
  cancelButton = "ok",
  TextBox{ name = "message", label = message, x = 184, y = 186, w = 432, h = 160 },
  MenuButton{ name = "ok", label = "button_ok", x = 400, y = 400, command = function() PopState() end },
}
