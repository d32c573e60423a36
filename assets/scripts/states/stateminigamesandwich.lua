-- The drink belt in the night club (area 0): blend the drinks the customers ask for from the fruit
-- on the belt and the bases below it before the clock runs out. Opened after every fifth club level
-- and from the map.

local kPlate = "level/core/common/hud/stat_plate"
local kTextures = "level/sandwich/textures/"

local function Fruit(id)
  return { id = id, name = "mg_fruit_" .. id, texture = kTextures .. id }
end

local function Base(id)
  return { id = id, name = "mg_drink_" .. id, texture = kTextures .. id, isTop = true }
end

return {
  type = "StateMGSandwich",
  name = "drinkbelt",
  gameTime = 90000,
  tutorialText = "mg_sandwich_instructions",
  score = 5,
  disorderTimeOff = 1.5,
  disorderScore = -5,
  notListedTimeOff = 2,
  notListedScore = -5,
  beltInitVelocity = -60,
  beltMaxVelocity = -150,
  beltAccelerationFactor = 1.05,
  fruitFrequency = 1.1,
  -- counted from 0 in "sandwiches"
  ingredients = {
    Fruit("strawberry"), Fruit("banana"), Fruit("pineapple"), Fruit("lime"), Fruit("mango"),   -- 0 to 4
    Fruit("watermelon"), Fruit("kiwi"),                                                        -- 5, 6
    Base("milkshake"), Base("slush"), Base("coconut"),                                         -- 7 to 9
  },
  sandwiches = {
    { 0, 1, 7 },        -- strawberry-banana shake
    { 4, 2, 9 },        -- mango-pineapple coconut
    { 5, 3, 8 },        -- watermelon-lime slush
    { 6, 1, 0, 7 },     -- kiwi, banana and strawberry shake
    { 2, 3, 6, 8 },     -- green pineapple slush
    { 4, 5, 0, 9 },     -- sunset coconut
  },
  customers = { LadiesNightActivity = { kTextures .. "customer_1", kTextures .. "customer_2", kTextures .. "customer_3" } },

  KivContainer{
    name = "mainContainer",
    KivBitmap{ name = "mainmenuBG", image = kTextures .. "background", center = { x = 0, y = 0 } },
  },
  KivContainer{
    name = "controlsContainer",
    KivBitmap{ image = kPlate, transformMatrix = { x = 560, y = 36 } },
    Icon("clock", 520, 36),
    GameCountDownClock{ name = "gameClock", font = { kFontBold, 20, kInk }, transformMatrix = { x = 540, y = 20 } },
    KivBitmap{ image = kPlate, transformMatrix = { x = 720, y = 36 } },
    Icon("star", 680, 36),
    KivText{ name = "scoreText", label = "#0", font = { kFontBold, 22, kInk }, flags = kAlignCenter + kAlignMiddle,
             w = 80, h = 40, transformMatrix = { x = 700, y = 16 } },
  },
}
