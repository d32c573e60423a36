-- The player list over the main menu: every player of the guest book as a row, the current one
-- picked; "New player" asks for a name, "Delete" asks first, "OK" plays as the picked player.
-- Rebuilt (swapped for a fresh copy) after a player was added or deleted.

local kMaxPlayers = 5
local kRowTop = 170
local kRowStep = 52
local kListX = 334

local count = GetNumUsers()
if count > kMaxPlayers then
  count = kMaxPlayers
end
-- The player picked in the list (-1: none yet).
local picked = GetCurrentUser()
if picked >= count then
  picked = -1
end

local function Pick(index)
  picked = index
  EnableDisplayObject("delete", true)
  EnableDisplayObject("ok", true)
end

local function Choose()
  if picked >= 0 and picked ~= GetCurrentUser() then
    SetCurrentUser(picked)
    CurrentPlayerChanged()
  end
  PopState()
end

local function Delete()
  if picked >= 0 then
    OpenScreen("scripts/states/statedeleteplayer.lua", { index = picked })
  end
end

-- One row of the list: a radio box of the group "players" with the player's name.
local function PlayerRow(index)
  local nameText = { label = "#" .. PlainText(GetUserName(index)), font = { kFontBold, 21, kInk },
                     flags = kAlignMiddle, w = 280, h = 46, transformMatrix = { x = 52, y = 4 } }
  return KivCheckBox{ name = "row" .. index, group = "players", selected = index == picked,
                      sound = kClickSound,
                      upState = { bitmap = "ui/panels/list_row_up", text = nameText },
                      overState = { bitmap = "ui/panels/list_row_over", text = nameText, sound = kHoverSound },
                      downState = { bitmap = "ui/panels/list_row_over", text = nameText },
                      selectedIcon = { image = "ui/panels/list_row_selected", center = { x = 0, y = 0 } },
                      command = function() Pick(index) end,
                      transformMatrix = { x = kListX - 184, y = kRowTop + index * kRowStep - 27 } }
end

local screen = DialogScreen{
  name = "players",
  panel = "large",
  title = "player_title",
  defaultButton = "ok",
  cancelButton = "close",
  CloseButton{ x = 664, y = 112, command = function() PopState() end },
}

for i = 0, count - 1 do
  table.insert(screen, PlayerRow(i))
end
if count == 0 then
  table.insert(screen, Icon("player", kListX, 226))
  table.insert(screen, TextBox{ name = "empty", label = "player_empty", style = "bold", size = 19,
                                x = 150, y = 256, w = 368, h = 80 })
end
if count >= kMaxPlayers then
  table.insert(screen, TextBox{ name = "full", label = "player_list_full", style = "small",
                                x = 528, y = 268, w = 124, h = 130 })
end

table.insert(screen, MenuButton{ name = "new", kind = "small_teal", label = "player_new", x = 590, y = 186,
                                 enabled = count < kMaxPlayers,
                                 command = function() OpenScreen("scripts/states/stateplayername.lua") end })
table.insert(screen, MenuButton{ name = "delete", kind = "small_coral", label = "player_delete", x = 590, y = 240,
                                 enabled = picked >= 0, command = Delete })
table.insert(screen, MenuButton{ name = "ok", label = "button_ok", x = 400, y = 458, enabled = picked >= 0,
                                 command = Choose })
return screen
