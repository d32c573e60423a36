-- Options over the current screen: effects and music volume (a sample plays while the effects
-- slider moves; the music itself follows the music slider), full screen and keep proportions.
-- Volumes are kept for the current player as they change.

-- While a knob is dragged the volume is stored in steps of this size (each store writes the
-- preferences file); the exact value is stored when the dialog closes.
local kVolumeStep = 0.02
local kSampleEveryMs = 260

-- The volumes last stored, and when the sample last played.
local storedSound = GetSoundVolume()
local storedMusic = GetMusicVolume()
local sampleAt = -kSampleEveryMs

-- The slider's value when it has moved a whole step from `stored` (or reached an end), else nil.
local function SteppedValue(slider, stored)
  local value = KivGetSliderValue(slider)
  if value ~= stored and (math.abs(value - stored) >= kVolumeStep or value == 0 or value == 1) then
    return value
  end
  return nil
end

local function SoundChanged()
  local value = SteppedValue("sound", storedSound)
  if value then
    storedSound = value
    SetSoundVolume(value)
    if GetTimer() - sampleAt >= kSampleEveryMs then
      sampleAt = GetTimer()
      PlaySoundEffect(kSampleSound)
    end
  end
end

local function MusicChanged()
  local value = SteppedValue("music", storedMusic)
  if value then
    storedMusic = value
    SetMusicVolume(value)
  end
end

local function Done()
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
table.insert(screen, LevelSlider{ name = "sound", x = 400, y = 170, length = 236, value = storedSound,
                                  sound = kSampleSound, changeCommand = SoundChanged })
OptionLabel(screen, "music", "options_music", 236)
table.insert(screen, LevelSlider{ name = "music", x = 400, y = 236, length = 236, value = storedMusic,
                                  changeCommand = MusicChanged })
OptionLabel(screen, "fullscreen", "options_fullscreen", 308)
table.insert(screen, FullScreenCheckBox{ name = "fullscreen", x = 612, y = 308, selected = IsFullScreen(),
                                         command = function() ToggleFullScreen() end })
OptionLabel(screen, "aspect", "options_aspect", 368)
table.insert(screen, CheckBox{ name = "aspect", x = 612, y = 368, selected = GetFixAspectRatio(),
                               command = function() ToggleFixAspectRatio() end })
table.insert(screen, MenuButton{ name = "done", label = "button_done", x = 400, y = 458, command = Done })
return screen
