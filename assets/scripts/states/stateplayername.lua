-- Asks for a new player's name. Parameters: first (true on the very first start: a warmer welcome
-- and no way around it). OK adds the player and makes them the current one; a name that is empty
-- or taken is refused with a hint.

local params = gStateParams or {}
local first = params.first == true

local kNameLength = 12

-- From the player list below, if there is one, which then shows the new player.
local function Accept()
  local name = KivGetLabel("name")
  name = string.gsub(name, "^%s+", "")
  name = string.gsub(name, "%s+$", "")
  SetVisibleDisplayObject("emptyHint", false)
  SetVisibleDisplayObject("takenHint", false)
  if name == "" then
    SetVisibleDisplayObject("emptyHint", true)
    return
  end
  if IsNameInUse(name) then
    SetVisibleDisplayObject("takenHint", true)
    return
  end
  CreateNewUser(name)
  CurrentPlayerChanged()
  PopState()
  RefreshPlayerList()
end

local title = "player_new_title"
local prompt = "player_new_prompt"
if first then
  title = "player_first_title"
  prompt = "player_first_prompt"
end

local screen = DialogScreen{
  name = "playername",
  panel = "medium",
  title = title,
  focus = "name",
  defaultButton = "ok",
  TextBox{ name = "prompt", label = prompt, x = 180, y = 190, w = 440, h = 56 },
  KivBitmap{ name = "field", image = "ui/panels/field_focus", transformMatrix = { x = 400, y = 276 } },
  KivTextField{ name = "name", font = { kFontRegular, 24, kInk }, length = kNameLength, ignore = "<>%",
                w = 300, h = 42, transformMatrix = { x = 252, y = 258 } },
  TextBox{ name = "emptyHint", label = "player_name_empty", style = "error", visible = false,
           x = 180, y = 308, w = 440, h = 30 },
  TextBox{ name = "takenHint", label = "player_name_in_use", style = "error", visible = false,
           x = 180, y = 308, w = 440, h = 30 },
}

if first then
  table.insert(screen, MenuButton{ name = "ok", label = "button_ok", x = 400, y = 384, command = Accept })
else
  screen.cancelButton = "cancel"
  table.insert(screen, MenuButton{ name = "cancel", kind = "medium_teal", label = "button_cancel", x = 294, y = 384,
                                   command = function() PopState() end })
  table.insert(screen, MenuButton{ name = "ok", label = "button_ok", x = 506, y = 384, command = Accept })
end
return screen
