-- Asks before a player leaves the guest book. Parameters: index (the player). Yes deletes the
-- player and their progress and shows the player list again.

local params = gStateParams or {}
local index = tonumber(params.index) or -1

local function Confirmed()
  if index >= 0 and index < GetNumUsers() then
    DeleteUser(index)
    CurrentPlayerChanged()
  end
  PopState()
  RefreshPlayerList()
end

return DialogScreen{
  name = "deleteplayer",
  panel = "small",
  title = "player_delete_title",
  defaultButton = "no",
  cancelButton = "no",
  TextBox{ name = "question", label = "#" .. GetString("player_delete_confirm", "<b>" .. PlainText(GetUserName(index)) .. "</b>"),
           x = 210, y = 232, w = 380, h = 96 },
  MenuButton{ name = "yes", kind = "small_coral", label = "player_delete", x = 322, y = 370,
              command = Confirmed },
  MenuButton{ name = "no", kind = "small_teal", label = "button_cancel", x = 478, y = 370,
              command = function() PopState() end },
}
