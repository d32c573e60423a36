-- The rhythm drums by the pool (area 1): play the pads as the glowing balls land on them, in time
-- with the dance track. Opened after every fifth pool level and from the map.

local kPlate = "level/core/common/hud/stat_plate"

-- One beat is an eighth note of the track (205 ms); a bar is eight beats. 1 throws a ball; a rest
-- hands the next balls to another pad.
local kNotes = {
  1, 0, 1, 0, 1, 0, 0, 0,
  1, 0, 1, 1, 0, 0, 1, 0,
  1, 0, 1, 0, 1, 1, 0, 0,
  1, 1, 0, 1, 0, 1, 0, 0,
}

return {
  type = "StateMGRavingBalls",
  name = "ravingballs",
  gameTime = 60000,
  tutorialText = "mg_ravingballs_instructions",
  notes = kNotes,
  -- 64 ticks of 16 ms: a ball lands five beats after it is thrown
  generators = {
    distance = 380,
    time = 1.067,
    { color = "red", pos = { x = 175, y = 470 }, direction = { x = -0.55, y = 1 } },
    { color = "blue", pos = { x = 325, y = 470 }, direction = { x = -0.18, y = 1 } },
    { color = "yellow", pos = { x = 475, y = 470 }, direction = { x = 0.18, y = 1 } },
    { color = "green", pos = { x = 625, y = 470 }, direction = { x = 0.55, y = 1 } },
  },
  miniMessageFont = { kFontBold, 22, { 1, 0.85, 0.29, 1 } },
  miniMessageWrongColor = { 0.75, 0.7, 0.85, 1 },

  KivContainer{
    name = "mainContainer",
    KivBitmap{ name = "mainmenuBG", image = "level/ravingballs/textures/background", center = { x = 0, y = 0 } },
    KivContainer{ name = "rbInputContainer" },
  },
  KivContainer{
    name = "controlsContainer",
    KivBitmap{ image = kPlate, transformMatrix = { x = 80, y = 36 } },
    Icon("clock", 40, 36),
    GameCountDownClock{ name = "gameClock", font = { kFontBold, 20, kInk }, transformMatrix = { x = 60, y = 20 } },
    KivBitmap{ image = kPlate, transformMatrix = { x = 720, y = 36 } },
    Icon("star", 680, 36),
    KivText{ name = "scoreText", label = "#0", font = { kFontBold, 22, kInk }, flags = kAlignCenter + kAlignMiddle,
             w = 80, h = 40, transformMatrix = { x = 700, y = 16 } },
  },
}
