-- The sand-castle game on the beach (area 2): build castles from the spinning ring of pieces before
-- the clock runs out. Opened after every fifth beach level and from the map.

local kPlate = "level/core/common/hud/stat_plate"

return {
  type = "StateMGSandCastle",
  name = "sandcastle",
  gameTime = 90000,
  tutorialText = "mg_sandcastle_instructions",
  score = 10,
  scoreLoss = -15,
  pieceRadius = 240,
  piecesCenterX = 400,
  piecesCenterY = 320,
  startingAngle = 120,
  deadRange = 30,
  rotationRate = 0.5,
  totalDistractorPieces = 7,
  -- ten castles in two looks each: a game of ninety seconds never shows one twice
  puzzles = {
    { id = 1, options = 2, distractors = { 1, 4 } },
    { id = 2, options = 2, distractors = { 2, 5 } },
    { id = 3, options = 2, distractors = { 3, 6 } },
    { id = 4, options = 2, distractors = { 7, 1, 5 } },
    { id = 5, options = 2, distractors = { 2, 6 } },
    { id = 6, options = 2, distractors = { 4, 7 } },
    { id = 7, options = 2, distractors = { 3, 5, 1 } },
    { id = 8, options = 2, distractors = { 6, 2 } },
    { id = 9, options = 2, distractors = { 7, 4, 3 } },
    { id = 10, options = 2, distractors = { 1, 6 } },
  },
  pieceTint = { red = 0.5, green = 0.5, blue = 0.5, completedRed = 1, completedGreen = 1, completedBlue = 1 },

  KivContainer{
    name = "mainContainer",
    KivBitmap{ name = "mainmenuBG", image = "level/sandcastle/textures/background", center = { x = 0, y = 0 } },
    KivContainer{ name = "puzzleContainer" },
    KivContainer{ name = "pieceContainer" },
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
