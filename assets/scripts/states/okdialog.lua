-- A message with an OK button over the current screen. Parameters: title and name (string-table
-- labels of the title and the message).
gIsDialog = 1
local params = gStateParams or {}
local title = params.title or "button_ok"
local message = params.name or ""

local parts = {
  type = "BaseGameState",
  name = "okdialog",
  sound = "[silent]",
  KivBitmap{ name = "shade", image = "ui/panels/dialog_medium", transformMatrix = { x = 400, y = 300 } },
  KivBitmap{ name = "ribbon", image = "ui/panels/ribbon", transformMatrix = { x = 400, y = 150 } },
}
if KivText then
  table.insert(parts, KivText{ name = "title", label = title, font = "fonts/dejavusans-bold.mvec", size = 26,
                               w = 340, h = 50, transformMatrix = { x = 230, y = 128 } })
  table.insert(parts, KivText{ name = "message", label = message, font = "fonts/dejavusans.mvec", size = 18,
                               w = 400, h = 150, transformMatrix = { x = 200, y = 200 } })
end
if KivButton then
  table.insert(parts, KivButton{ name = "ok", label = "button_ok", font = "fonts/dejavusans-bold.mvec",
                                 upState = { bitmap = "ui/buttons/medium_up" },
                                 overState = { bitmap = "ui/buttons/medium_over" },
                                 downState = { bitmap = "ui/buttons/medium_down" },
                                 transformMatrix = { x = 400, y = 410 },
                                 command = function() PopState() end })
end
return parts
