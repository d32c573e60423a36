-- Night club, level 2: cuba libre joins the daiquiri, and the dance floor opens. Two bars, five seats,
-- and guests who may want a second drink or a conga before they go (dragged onto the floor).
dofile("assets/level/core/common/levelparts.lua")

LevelOrder("Daiquiri", 15, 2500, "ui/particles/bubble.png")
LevelOrder("CubaLibre", 20, 3000, "ui/particles/sparkle.png")
local kDrink = { "Daiquiri", "CubaLibre" }
CongaStyle = { price = 20, consumeTime = 4000 }
LevelGuest("ClubFemale1Basic", "characters/club/female1", 9, { kDrink })
LevelGuest("ClubOldTimerFemaleBasic", "characters/club/oldtimerfemale", 10, { kDrink, kDrink })
LevelGuest("ClubConventionGeekBasic", "characters/club/conventiongeek", 8, { "CubaLibre", "Conga" })
LevelGuest("ClubJapaneseExecutiveBasic", "characters/club/japaneseexecutive", 8, { "Daiquiri", kDrink })

local kChair = "ui/buttons/small_teal_up.png"

return LevelScreen({
  scenary = 0,
  levelId = 2,
  targetMoney = 300,
  parTime = 120000,
  timeLimit = 240000,
  customerFactory = {
    locations = { { x = 40, y = 560 } },
    customers = {
      { nextWave = 5, name = { "ClubFemale1Basic" } },
      { nextWave = 7, name = { "ClubConventionGeekBasic", "ClubOldTimerFemaleBasic" } },
      { nextWave = 9, name = { "ClubJapaneseExecutiveBasic" } },
      { nextWave = 9, name = { "ClubFemale1Basic", "ClubConventionGeekBasic" } },
      { nextWave = 0, name = { "ClubOldTimerFemaleBasic", "ClubJapaneseExecutiveBasic" } },
    },
  },
}, "backgrounds/club.png", {
  LevelChair("ClubChair", "chair1", 200, 320, kDrink, kChair),
  LevelChair("ClubChair", "chair2", 320, 320, kDrink, kChair),
  LevelChair("ClubChair", "chair3", 440, 320, kDrink, kChair),
  LevelChair("ClubChair", "chair4", 560, 320, kDrink, kChair),
  LevelChair("ClubChair", "chair5", 680, 320, kDrink, kChair),
  LevelLine("ClubChair", 120, 500),
  LevelBar("DaiquiriStation", "daiquiriBar", 320, 150, "DaiquiriItem", "ui/buttons/medium_up.png"),
  LevelBar("CubaLibreStation", "cubaLibreBar", 560, 150, "CubaLibreItem", "ui/buttons/medium_teal_up.png"),
  DanceFloor{ name = "danceFloor", transformMatrix = { x = 580, y = 580 }, w = 300, h = 170, service = { "Conga" },
              capacity = 4, boundingCircles = { { x = 580, y = 495, w = 300, h = 170 } },
              reachPoint = { x = -180, y = -20 }, queueOffset = { x = -30, y = 0 }, exitPositions = { { x = -220, y = 0 } } },
  LevelStaff("Waiter", "waiter", 440, 440, "characters/staff/waiter"),
})
