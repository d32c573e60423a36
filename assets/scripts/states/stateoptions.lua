-- Options over the current screen: effects and music volume (a sample plays while the effects
-- slider moves; the music itself follows the music slider), full screen and keep proportions.
-- Volumes are kept for the current player as they change.
dofile("assets/scripts/states/screenparts.lua")
gIsDialog = 1

-- While a knob is dragged the volume is stored in steps of this size (each store writes the
-- preferences file); the exact value is stored when the dialog closes.
local kVolumeStep = 0.02
local kSampleEveryMs = 260

gOptionsSound = GetSoundVolume()
gOptionsMusic = GetMusicVolume()
gOptionsSampleAt = -kSampleEveryMs

-- The slider's value when it has moved a whole step from `stored` (or reached an end), else nil.
local function SteppedValue(slider, stored)
  local value = KivGetSliderValue(slider)
  if value ~= stored and (math.abs(value - stored) >= kVolumeStep or value == 0 or value == 1) then
    return value
  end
  return nil
end

function OptionsSoundChanged()
  local value = SteppedValue("sound", gOptionsSound)
  if value then
    gOptionsSound = value
    SetSoundVolume(value)
    if GetTimer() - gOptionsSampleAt >= kSampleEveryMs then
      gOptionsSampleAt = GetTimer()
      PlaySoundEffect(kSampleSound)
    end
  end
end

function OptionsMusicChanged()
  local value = SteppedValue("music", gOptionsMusic)
  if value then
    gOptionsMusic = value
    SetMusicVolume(value)
  end
end

function OptionsDone()
  SetSoundVolume(KivGetSliderValue("sound"))
  SetMusicVolume(KivGetSliderValue("music"))
  PopState()
end

-- One line of the dialog: its icon and its label on the left.
local function OptionLabel(screen, icon, label, y)
  table.insert(screen, Icon(icon, 176, y))
  table.insert(screen, TextBox{ label = label, flags = kAlignMiddle, x = 210, y = y - 24, w = 190, h = 48 })
end

local screen = DialogScreen{
  name = "options",
  panel = "large",
  title = "options_title",
  defaultButton = "done",
  cancelButton = "done",
}
OptionLabel(screen, "sound", "options_sound", 170)
table.insert(screen, LevelSlider{ name = "sound", x = 400, y = 170, length = 236, value = gOptionsSound,
                                  sound = kSampleSound, changeCommand = OptionsSoundChanged })
OptionLabel(screen, "music", "options_music", 236)
table.insert(screen, LevelSlider{ name = "music", x = 400, y = 236, length = 236, value = gOptionsMusic,
                                  changeCommand = OptionsMusicChanged })
OptionLabel(screen, "fullscreen", "options_fullscreen", 308)
table.insert(screen, FullScreenCheckBox{ name = "fullscreen", x = 612, y = 308, selected = IsFullScreen(),
                                         command = function() ToggleFullScreen() end })
OptionLabel(screen, "aspect", "options_aspect", 368)
table.insert(screen, CheckBox{ name = "aspect", x = 612, y = 368, selected = GetFixAspectRatio(),
                               command = function() ToggleFixAspectRatio() end })
table.insert(screen, Button{ name = "done", label = "button_done", x = 400, y = 458, command = OptionsDone })
return screen
