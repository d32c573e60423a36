-- Beach, level 1: the first day on the sand. Four sun loungers and the juice stand, run by the
-- lifeguard; a handful of guests who each want one orange juice.
dofile("assets/level/core/common/levelparts.lua")
LevelArea(2)

LevelOrder("BeachOrangeJuice", 15, 2500, "orangejuice")
local kJuice = { "BeachOrangeJuice" }
LevelGuest("BeachFemale1Basic", "characters/beach/female1", 9, kJuice)
LevelGuest("BeachOldTimerFemaleBasic", "characters/beach/oldtimerfemale", 9, kJuice)
LevelGuest("BeachConventionGeekBasic", "characters/beach/conventiongeek", 9, kJuice)

return LevelScreen({
  levelId = 1,
  targetMoney = 100,
  parTime = 90000,
  timeLimit = 180000,
  waves = {
    { nextWave = 6, name = { "BeachFemale1Basic" } },
    { nextWave = 8, name = { "BeachOldTimerFemaleBasic" } },
    { nextWave = 8, name = { "BeachConventionGeekBasic", "BeachFemale1Basic" } },
    { nextWave = 0, name = { "BeachOldTimerFemaleBasic" } },
  },
}, {
  LevelSeat("BeachSunChair", 1, kJuice),
  LevelSeat("BeachSunChair", 2, kJuice),
  LevelSeat("BeachSunChair", 4, kJuice),
  LevelSeat("BeachSunChair", 5, kJuice),
  LevelLine("BeachSunChair"),
  LevelBar("BeachOrangeJuiceStation", 1, "BeachOrangeJuiceItem"),
  LevelStaff("LifeGuard", 1, "characters/staff/lifeguard"),
})
