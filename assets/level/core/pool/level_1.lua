-- Pool, level 1: the first morning at the pool. Four sun loungers and the juice stand, run by the
-- pool boy; a handful of guests who each want one orange juice.
dofile("assets/level/core/common/levelparts.lua")
LevelArea(1)

LevelOrder("PoolOrangeJuice", 15, 2500, "orangejuice")
local kJuice = { "PoolOrangeJuice" }
LevelGuest("PoolFemale1Basic", "characters/pool/female1", 9, kJuice)
LevelGuest("PoolOldTimerFemaleBasic", "characters/pool/oldtimerfemale", 9, kJuice)
LevelGuest("PoolConventionGeekBasic", "characters/pool/conventiongeek", 9, kJuice)

return LevelScreen({
  levelId = 1,
  targetMoney = 100,
  parTime = 90000,
  timeLimit = 180000,
  waves = {
    { nextWave = 6, name = { "PoolFemale1Basic" } },
    { nextWave = 8, name = { "PoolOldTimerFemaleBasic" } },
    { nextWave = 8, name = { "PoolConventionGeekBasic", "PoolFemale1Basic" } },
    { nextWave = 0, name = { "PoolOldTimerFemaleBasic" } },
  },
}, {
  LevelSeat("PoolSunChair", 1, kJuice),
  LevelSeat("PoolSunChair", 2, kJuice),
  LevelSeat("PoolSunChair", 4, kJuice),
  LevelSeat("PoolSunChair", 5, kJuice),
  LevelLine("PoolSunChair"),
  LevelBar("PoolOrangeJuiceStation", 1, "PoolOrangeJuiceItem"),
  LevelStaff("PoolBoy", 1, "characters/staff/poolboy"),
})
