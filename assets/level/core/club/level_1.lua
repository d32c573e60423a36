-- Night club, level 1: the first evening. Four seats on the lounge rug and the daiquiri bar, run by
-- the waiter; a handful of guests who each want one daiquiri.
dofile("assets/level/core/common/levelparts.lua")
LevelArea(0)

LevelOrder("Daiquiri", 15, 2500, "daiquiri")
local kDrink = { "Daiquiri" }
LevelGuest("ClubFemale1Basic", "characters/club/female1", 9, kDrink)
LevelGuest("ClubOldTimerFemaleBasic", "characters/club/oldtimerfemale", 9, kDrink)
LevelGuest("ClubConventionGeekBasic", "characters/club/conventiongeek", 9, kDrink)

return LevelScreen({
  levelId = 1,
  targetMoney = 100,
  parTime = 90000,
  timeLimit = 180000,
  waves = {
    { nextWave = 6, name = { "ClubFemale1Basic" } },
    { nextWave = 8, name = { "ClubOldTimerFemaleBasic" } },
    { nextWave = 8, name = { "ClubConventionGeekBasic", "ClubFemale1Basic" } },
    { nextWave = 0, name = { "ClubOldTimerFemaleBasic" } },
  },
}, {
  LevelSeat("ClubChair", 1, kDrink),
  LevelSeat("ClubChair", 2, kDrink),
  LevelSeat("ClubChair", 3, kDrink),
  LevelSeat("ClubChair", 4, kDrink),
  LevelLine("ClubChair"),
  LevelBar("DaiquiriStation", 1, "DaiquiriItem"),
  LevelStaff("Waiter", 1, "characters/staff/waiter"),
})
