-- The building blocks the menus and dialogs share: the shade behind a dialog, panels with their
-- title ribbon, text lines in the game's fonts and colours, buttons with their looks, sounds and
-- outlined labels, check boxes and volume sliders. The game's flow (scripts/mainloop.lua) loads this
-- library once, before the first screen; the screen scripts use what it defines.
-- Positions are the middle of a thing unless a function says otherwise. Its names are the game's
-- own: none of them replaces a global of the engine (the engine's window constructor "Button", for
-- one, is not this library's MenuButton).

kFontBold = "fonts/dejavusans-bold.mvec"
kFontRegular = "fonts/dejavusans.mvec"
kFontSmall = "fonts/reefsans.mvec"

kInk = { 0.231, 0.153, 0.325, 1 }
kInkSoft = { 0.478, 0.416, 0.580, 1 }
kWhite = { 1, 1, 1, 1 }
kCoralDark = { 0.831, 0.271, 0.227, 1 }

-- Outline colours of labels on the coloured buttons and ribbons.
kEdgeOrange = "#C85A12"
kEdgeTeal = "#137383"
kEdgeCoral = "#B23A31"

-- Text layout flags: centred horizontally (1), vertically (4).
kAlignCenter = 1
kAlignMiddle = 4

kHoverSound = "audio/fx/sr_ui_hover.ogg"
kClickSound = "audio/fx/sr_ui_click.ogg"
kSampleSound = "audio/fx/sr_ui_sample.ogg"

-- Button pictures: image size, the colour of the label's outline and the label size.
local kButtonLooks = {
  large = { w = 256, h = 88, edge = kEdgeOrange, size = 30 },
  medium = { w = 208, h = 78, edge = kEdgeOrange, size = 22 },
  medium_teal = { w = 208, h = 78, edge = kEdgeTeal, size = 22 },
  small = { w = 140, h = 68, edge = kEdgeOrange, size = 17 },
  small_teal = { w = 140, h = 68, edge = kEdgeTeal, size = 17 },
  small_coral = { w = 140, h = 68, edge = kEdgeCoral, size = 17 },
}

-- The pressed face sits this much lower; its label follows it.
local kPressDepth = 4

-- A string-table text that may be shown inside markup: a player's name, for example, must not
-- open tags of its own.
function PlainText(text)
  local plain = string.gsub(tostring(text or ""), "[<>]", "")
  return plain
end

-- "#" and the label's text wrapped in an outline of `edge`, for a label that needs one.
function OutlinedText(label, edge, size)
  return "#<outline size=\"" .. (size or 2) .. "\" color=\"" .. edge .. "\">" .. GetString(label) .. "</outline>"
end

-- The same for a text that is no label and no markup (a name, a text filled with numbers).
function OutlinedLiteral(text, edge, size)
  return "#<outline size=\"" .. (size or 2) .. "\" color=\"" .. edge .. "\">" .. PlainText(text) .. "</outline>"
end

-- The dark veil between a dialog and the screen below it.
function DialogShade()
  return KivBitmap{ name = "shade", image = "ui/panels/dim", center = { x = 0, y = 0 },
                    transformMatrix = { x = 0, y = 0, scaleX = 4, scaleY = 4 } }
end

-- A wooden panel ("large", "medium" or "small") centred on (x, y).
function Panel(size, x, y)
  return KivBitmap{ name = "panel", image = "ui/panels/dialog_" .. size, transformMatrix = { x = x, y = y } }
end

-- A ribbon with a title whose band is centred on (x, y); colour "coral" (default) or "teal". The
-- title is t.label (a string-table label) or t.text (text already looked up).
function TitleRibbon(t)
  local teal = t.colour == "teal"
  local image = "ui/panels/ribbon"
  local edge = kEdgeCoral
  if teal then
    image = "ui/panels/ribbon_teal"
    edge = kEdgeTeal
  end
  -- The band is 58 pixels high; its middle lies 10 pixels above the middle of the image (433 x 86).
  return KivContainer{ name = t.name or "title",
    transformMatrix = { x = t.x, y = t.y },
    KivBitmap{ image = image, transformMatrix = { x = 0, y = 10 } },
    KivText{ name = (t.name or "title") .. "Text", label = t.text and OutlinedLiteral(t.text, edge, 2) or OutlinedText(t.label, edge, 2),
             font = { kFontBold, t.size or 26, kWhite }, flags = kAlignCenter + kAlignMiddle,
             w = 330, h = 56, transformMatrix = { x = -165, y = -27 } },
  }
end

-- A block of text in a box whose top-left corner is (x, y). t.label is a string-table label (or
-- "#" and literal text); t.style: "body" (default), "small", "bold" or "error".
function TextBox(t)
  local styles = {
    body = { kFontRegular, 18, kInk },
    small = { kFontSmall, 15, kInkSoft },
    bold = { kFontBold, 20, kInk },
    error = { kFontBold, 16, kCoralDark },
  }
  local font = styles[t.style or "body"]
  if t.size then
    font = { font[1], t.size, font[3] }
  end
  return KivText{ name = t.name, label = t.label, font = font, flags = t.flags or (kAlignCenter + kAlignMiddle),
                  w = t.w, h = t.h, visible = t.visible, transformMatrix = { x = t.x, y = t.y } }
end

-- The four looks of a button picture family with the label in each.
local function ButtonLook(picture, text, size, dy)
  return {
    bitmap = picture,
    text = { label = text, font = { kFontBold, size, kWhite }, w = -1, h = -1, transformMatrix = { x = 0, y = dy } },
  }
end

-- A push button centred on (t.x, t.y): t.kind is one of the looks above ("medium" by default),
-- t.label a string-table label, t.command runs on a click.
function MenuButton(t)
  local kind = t.kind or "medium"
  local look = kButtonLooks[kind]
  local base = "ui/buttons/" .. kind .. "_"
  local text = OutlinedText(t.label, look.edge, 2)
  local size = t.size or look.size
  local up = ButtonLook(base .. "up", text, size, 0)
  local over = ButtonLook(base .. "over", text, size, 0)
  over.sound = kHoverSound
  local down = ButtonLook(base .. "down", text, size, kPressDepth)
  local disabled = ButtonLook(base .. "disabled", "#<outline size=\"2\" color=\"#9C9182\">" ..
                              GetString(t.label) .. "</outline>", size, 0)
  return KivButton{ name = t.name, sound = kClickSound, enabled = t.enabled, visible = t.visible,
                    upState = up, overState = over, downState = down, disabledState = disabled,
                    command = t.command,
                    transformMatrix = { x = t.x - look.w / 2, y = t.y - look.h / 2 } }
end

-- The round close button, centred on (x, y).
function CloseButton(t)
  return KivButton{ name = t.name or "close", sound = kClickSound, command = t.command,
                    upState = { bitmap = "ui/controls/close_up" },
                    overState = { bitmap = "ui/controls/close_over", sound = kHoverSound },
                    downState = { bitmap = "ui/controls/close_down" },
                    disabledState = { bitmap = "ui/controls/close_disabled" },
                    transformMatrix = { x = t.x - 31, y = t.y - 34 } }
end

-- An interface icon (48 x 48) centred on (x, y).
function Icon(name, x, y)
  return KivBitmap{ image = "ui/icons/" .. name, transformMatrix = { x = x, y = y } }
end

-- The looks of a check box (44 x 44 pictures) with the tick as its selected icon.
local function CheckBoxLooks(t)
  t.sound = kClickSound
  t.upState = { bitmap = "ui/controls/checkbox_up" }
  t.overState = { bitmap = "ui/controls/checkbox_over", sound = kHoverSound }
  t.downState = { bitmap = "ui/controls/checkbox_down" }
  t.disabledState = { bitmap = "ui/controls/checkbox_disabled" }
  t.selectedIcon = { image = "ui/controls/checkbox_tick", center = { x = 0, y = 0 } }
  t.transformMatrix = { x = t.x - 22, y = t.y - 22 }
  t.x = nil
  t.y = nil
  return t
end

-- A check box centred on (t.x, t.y); t.selected, t.command.
function CheckBox(t)
  return KivCheckBox(CheckBoxLooks(t))
end

-- The check box that follows the screen mode.
function FullScreenCheckBox(t)
  return KivFullScreenCheckBox(CheckBoxLooks(t))
end

-- A level slider lying on its side: value 0 at the left end (t.x, t.y) and 1 at t.length pixels
-- to the right. The engine's slider runs downwards; turned by -90 degrees it runs to the right.
function LevelSlider(t)
  return KivSlider{ name = t.name, value = t.value, sound = t.sound, changeCommand = t.changeCommand,
                    railtop = "ui/controls/slider_rail_top", railmid = "ui/controls/slider_rail_mid",
                    railbot = "ui/controls/slider_rail_bot",
                    sliderimage = "ui/controls/slider_knob", sliderrollimage = "ui/controls/slider_knob_over",
                    w = 24, h = t.length, offset = -12,
                    transformMatrix = { x = t.x, y = t.y + 12, rotation = -90 } }
end

-- Where a dialog's title ribbon sits on each panel (the panels are centred on the screen).
local kRibbonY = { large = 92, medium = 146, small = 192 }

-- A dialog screen over the current one: the shade, a panel of t.panel's size ("large", "medium" or
-- "small") in the middle of the screen and its title ribbon (t.title, a string-table label, or
-- t.titleText, a text already looked up), then
-- the parts listed in t in their order. Every other key of t (name, focus, defaultButton, ...) goes
-- to the screen; type defaults to "BaseGameState". The screen is a dialog (the main script hears
-- when it closes) and has no music of its own: the music of the screen below goes on.
function DialogScreen(t)
  local screen = { type = "BaseGameState", dialog = true }
  for key, value in pairs(t) do
    if type(key) ~= "number" and key ~= "panel" and key ~= "title" and key ~= "titleText" then
      screen[key] = value
    end
  end
  table.insert(screen, DialogShade())
  table.insert(screen, Panel(t.panel, 400, 300))
  table.insert(screen, TitleRibbon{ label = t.title, text = t.titleText, x = 400, y = kRibbonY[t.panel] })
  for _, part in ipairs(t) do
    table.insert(screen, part)
  end
  return screen
end

-- The current player changed (chosen, added or deleted): their settings and the menu's welcome.
function CurrentPlayerChanged()
  LoadUserData()
  SetWelcomeName()
end

-- The player list, when it is the top screen, built again (after a player was added or deleted).
function RefreshPlayerList()
  if GetCurrentStateName() == "players" then
    SwapToState({ "scripts/states/stateplayers.lua" })
  end
end

-- Puts the screen of `script` over the current one, with the parameters in the table `parameters`.
function OpenScreen(script, parameters)
  local params = parameters or {}
  params[1] = script
  PushState(params)
end

-- A story comic over the screen that called it (StateComic): the comic's background (the screen
-- parameter "background"), the layer that receives the pages, the back, next and skip buttons and
-- the reminder to click. The pages come from the parameter "basePath". t.overlay shows the pages
-- on the shade over the screen below instead of a background; t's other keys go to the screen.
function ComicScreen(t)
  local p = gStateParams or {}
  local screen = {
    type = "StateComic", basePath = p.basePath or "", comicLayer = "comicLayer", clickReminder = "reminder",
    skipButton = "skip", nextButton = "next", prevButton = "prev", navigateWithClick = true,
    nextLabel = "comic_next", prevLabel = "comic_prev", skipLabel = "comic_skip", endLabel = "comic_end",
    defaultButton = "next", cancelButton = "skip",
  }
  for key, value in pairs(t) do
    if type(key) ~= "number" and key ~= "overlay" then
      screen[key] = value
    end
  end
  if t.overlay then
    table.insert(screen, DialogShade())
  else
    local background = p.background
    if background == nil or background == "" then
      background = "level/story/textures/bg_pool"
    end
    table.insert(screen, KivBitmap{ name = "background", image = background, center = { x = 0, y = 0 } })
  end
  table.insert(screen, KivContainer{ name = "comicLayer" })
  table.insert(screen, TextBox{ name = "reminder", label = "comic_click", style = "small", x = 250, y = 508, w = 300, h = 22 })
  table.insert(screen, MenuButton{ name = "prev", kind = "small_teal", label = "comic_prev", x = 150, y = 556,
                                   command = function() PreviousPage() end })
  table.insert(screen, MenuButton{ name = "skip", kind = "small_coral", label = "comic_skip", x = 400, y = 556,
                                   command = function() SkipComic() end })
  table.insert(screen, MenuButton{ name = "next", kind = "small", label = "comic_next", x = 650, y = 556,
                                   command = function() NextPage() end })
  return screen
end

-- One comic page: its panel picture (600 x 340, framed) over the middle and its caption (a label)
-- on the cream strip below it.
function ComicPage(t)
  return KivContainer{ name = "page",
    KivBitmap{ name = "panel", image = t.image, transformMatrix = { x = 400, y = 214 } },
    KivBitmap{ name = "captionStrip", image = "ui/comic/caption", transformMatrix = { x = 400, y = 440 } },
    KivText{ name = "caption", label = t.caption, font = { kFontSmall, 18, kInk }, flags = kAlignCenter + kAlignMiddle,
             w = 560, h = 84, transformMatrix = { x = 120, y = 398 } },
  }
end
