-- The main menu: the bay, the title, the animated decorations and the menu entries, faded in over
-- the previous screen with the menu music.
gIsDialog = 0

local entries = {
  { name = "play", label = "menu_play", y = 300, size = "large" },
  { name = "options", label = "menu_options", y = 366, size = "medium" },
  { name = "player", label = "menu_player", y = 424, size = "medium" },
  { name = "credits", label = "menu_credits", y = 482, size = "medium" },
  { name = "quit", label = "menu_quit", y = 540, size = "medium" },
}

-- Button pictures (with their shadow margins), for placing them by their middle.
local kPictureSize = { large = { w = 256, h = 88 }, medium = { w = 208, h = 78 } }

-- A menu entry: a button with its label, or only its picture while buttons are not available.
local function MenuEntry(entry)
  local picture = "ui/buttons/" .. entry.size .. "_"
  local place = { x = 400, y = entry.y }
  if KivButton then
    -- Buttons are placed by their top-left corner.
    local size = kPictureSize[entry.size]
    place = { x = 400 - size.w / 2, y = entry.y - size.h / 2 }
    return KivButton{ name = entry.name, label = entry.label, font = "fonts/dejavusans-bold.mvec",
                      upState = { bitmap = picture .. "up" }, overState = { bitmap = picture .. "over" },
                      downState = { bitmap = picture .. "down" }, disabledState = { bitmap = picture .. "disabled" },
                      transformMatrix = place }
  end
  return KivBitmap{ name = entry.name, image = picture .. "up", transformMatrix = place }
end

-- Keyframe index 1 is 16 ms: the seagull glides round the sky in 16 seconds.
local kGlide = { type = "FunctionEase", target = TWEEN_ALL, functionName = "Sine", easingMethod = "easeInOut" }

local menu = {
  type = "BaseGameState",
  name = "mainmenu",
  sound = "audio/bg/sr_music_dance.ogg",
  KivBitmap{ name = "background", image = "backgrounds/mainmenu", center = { x = 0, y = 0 } },
  KivBitmap{ name = "p3", image = "ui/menu/sparkles", playAnim = "*", transformMatrix = { x = 200, y = 375 } },
  KivBitmap{ name = "p2", image = "ui/menu/palm", playAnim = "*", transformMatrix = { x = 548, y = 478 } },
  KivMovieClip{
    name = "p1",
    KivBitmap{ name = "seagull", image = "ui/menu/seagull", playAnim = "*", transformMatrix = { x = 150, y = 70 },
               animation = { keyframes = {
                 { index = 0, x = 0, y = 0, tweens = { kGlide } },
                 { index = 250, x = 130, y = -16, tweens = { kGlide } },
                 { index = 500, x = 260, y = 0, tweens = { kGlide } },
                 { index = 750, x = 130, y = 12, tweens = { kGlide } },
                 { index = 1000, x = 0, y = 0 },
               } } },
  },
  KivBitmap{ name = "logo", image = "ui/menu/logo", transformMatrix = { x = 400, y = 125 } },
}
for i = 1, table.getn(entries) do
  table.insert(menu, MenuEntry(entries[i]))
end
return menu
