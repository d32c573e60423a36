-- Pool, level 1: the first morning at the pool. Four sun chairs and an orange-juice bar run by the
-- pool boy; a handful of guests who each want one juice.
dofile("assets/level/core/common/levelparts.lua")

LevelOrder("PoolOrangeJuice", 15, 2500, "ui/particles/bubble.png")
LevelGuest("PoolFemale1Basic", "characters/pool/female1", 9, { "PoolOrangeJuice" })
LevelGuest("PoolOldTimerFemaleBasic", "characters/pool/oldtimerfemale", 9, { "PoolOrangeJuice" })
LevelGuest("PoolConventionGeekBasic", "characters/pool/conventiongeek", 9, { "PoolOrangeJuice" })

local kChair = "ui/buttons/small_teal_up.png"
local kJuice = { "PoolOrangeJuice" }

return LevelScreen({
  scenary = 1,
  levelId = 1,
  targetMoney = 100,
  parTime = 90000,
  timeLimit = 180000,
  customerFactory = {
    locations = { { x = 40, y = 560 } },
    customers = {
      { nextWave = 6, name = { "PoolFemale1Basic" } },
      { nextWave = 8, name = { "PoolOldTimerFemaleBasic" } },
      { nextWave = 8, name = { "PoolConventionGeekBasic", "PoolFemale1Basic" } },
      { nextWave = 0, name = { "PoolOldTimerFemaleBasic" } },
    },
  },
}, "backgrounds/pool.png", {
  LevelChair("PoolSunChair", "chair1", 260, 300, kJuice, kChair),
  LevelChair("PoolSunChair", "chair2", 380, 300, kJuice, kChair),
  LevelChair("PoolSunChair", "chair3", 500, 300, kJuice, kChair),
  LevelChair("PoolSunChair", "chair4", 620, 300, kJuice, kChair),
  LevelLine("PoolSunChair", 120, 480),
  LevelBar("PoolOrangeJuiceStation", "juiceBar", 440, 150, "PoolOrangeJuiceItem", "ui/buttons/medium_up.png"),
  LevelStaff("PoolBoy", "poolBoy", 440, 420, "characters/staff/poolboy"),
})
