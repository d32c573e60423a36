-- Night club, level 2: cuba libre joins the daiquiri, and the dance floor opens. Two bars, five
-- seats, and guests who may want a second drink or a conga before they go (carried onto the floor).
dofile("assets/level/core/common/levelparts.lua")
LevelArea(0)

LevelOrder("Daiquiri", 15, 2500, "daiquiri")
LevelOrder("CubaLibre", 20, 3000, "cubalibre")
LevelActivity("Conga", 20, 4000)
local kDrink = { "Daiquiri", "CubaLibre" }
LevelGuest("ClubFemale1Basic", "characters/club/female1", 9, { kDrink })
LevelGuest("ClubOldTimerFemaleBasic", "characters/club/oldtimerfemale", 10, { kDrink, kDrink })
LevelGuest("ClubConventionGeekBasic", "characters/club/conventiongeek", 8, { "CubaLibre", "Conga" })
LevelGuest("ClubJapaneseExecutiveBasic", "characters/club/japaneseexecutive", 8, { "Daiquiri", kDrink })

return LevelScreen({
  levelId = 2,
  targetMoney = 300,
  parTime = 120000,
  timeLimit = 240000,
  waves = {
    { nextWave = 5, name = { "ClubFemale1Basic" } },
    { nextWave = 7, name = { "ClubConventionGeekBasic", "ClubOldTimerFemaleBasic" } },
    { nextWave = 9, name = { "ClubJapaneseExecutiveBasic" } },
    { nextWave = 9, name = { "ClubFemale1Basic", "ClubConventionGeekBasic" } },
    { nextWave = 0, name = { "ClubOldTimerFemaleBasic", "ClubJapaneseExecutiveBasic" } },
  },
}, {
  LevelSeat("ClubChair", 1, kDrink, true),
  LevelSeat("ClubChair", 2, kDrink, true),
  LevelSeat("ClubChair", 3, kDrink, true),
  LevelSeat("ClubChair", 4, kDrink, true),
  LevelSeat("ClubChair", 5, kDrink, true),
  LevelLine("ClubChair"),
  LevelBar("DaiquiriStation", 1, "DaiquiriItem"),
  LevelBar("CubaLibreStation", 2, "CubaLibreItem"),
  LevelActivityArea("DanceFloor", { "Conga" }, 4),
  LevelStaff("Waiter", 1, "characters/staff/waiter"),
})
