-- Night club, level 1: the first evening. Four seats by the dance floor and a daiquiri bar run by the
-- waiter; a handful of guests who each want one daiquiri.
dofile("assets/level/core/common/levelparts.lua")

LevelOrder("Daiquiri", 15, 2500, "ui/particles/bubble.png")
LevelGuest("ClubFemale1Basic", "characters/club/female1", 9, { "Daiquiri" })
LevelGuest("ClubOldTimerFemaleBasic", "characters/club/oldtimerfemale", 9, { "Daiquiri" })
LevelGuest("ClubConventionGeekBasic", "characters/club/conventiongeek", 9, { "Daiquiri" })

local kChair = "ui/buttons/small_teal_up.png"
local kDrink = { "Daiquiri" }

return LevelScreen({
  scenary = 0,
  levelId = 1,
  targetMoney = 100,
  parTime = 90000,
  timeLimit = 180000,
  customerFactory = {
    locations = { { x = 40, y = 560 } },
    customers = {
      { nextWave = 6, name = { "ClubFemale1Basic" } },
      { nextWave = 8, name = { "ClubOldTimerFemaleBasic" } },
      { nextWave = 8, name = { "ClubConventionGeekBasic", "ClubFemale1Basic" } },
      { nextWave = 0, name = { "ClubOldTimerFemaleBasic" } },
    },
  },
}, "backgrounds/club.png", {
  LevelChair("ClubChair", "chair1", 260, 300, kDrink, kChair),
  LevelChair("ClubChair", "chair2", 380, 300, kDrink, kChair),
  LevelChair("ClubChair", "chair3", 500, 300, kDrink, kChair),
  LevelChair("ClubChair", "chair4", 620, 300, kDrink, kChair),
  LevelLine("ClubChair", 120, 480),
  LevelBar("DaiquiriStation", "bar", 440, 150, "DaiquiriItem", "ui/buttons/medium_up.png"),
  LevelStaff("Waiter", "waiter", 440, 420, "characters/staff/waiter"),
})
