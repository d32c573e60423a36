-- Pool, level 2: ice cream joins the juice. Two stands, five sun loungers, guests who may want a
-- second treat before they go, and some who wait by the hedge to be shown to a lounger (carried
-- onto a free one).
dofile("assets/level/core/common/levelparts.lua")
LevelArea(1)

LevelOrder("PoolOrangeJuice", 15, 2500, "orangejuice")
LevelOrder("PoolIceCream", 20, 3000, "icecream")
LevelDragOrder("PoolOrangeJuiceDrag", 5, "PoolOrangeJuice")
local kTreat = { "PoolOrangeJuice", "PoolIceCream" }
LevelGuest("PoolFemale1Basic", "characters/pool/female1", 9, { kTreat })
LevelGuest("PoolOldTimerFemaleBasic", "characters/pool/oldtimerfemale", 10, { kTreat, kTreat })
LevelGuest("PoolConventionGeekBasic", "characters/pool/conventiongeek", 8, { "PoolIceCream" })
LevelGuest("PoolJapaneseExecutiveBasic", "characters/pool/japaneseexecutive", 8, { "PoolOrangeJuiceDrag", kTreat })

return LevelScreen({
  levelId = 2,
  targetMoney = 300,
  parTime = 120000,
  timeLimit = 240000,
  waves = {
    { nextWave = 5, name = { "PoolFemale1Basic" } },
    { nextWave = 7, name = { "PoolConventionGeekBasic", "PoolOldTimerFemaleBasic" } },
    { nextWave = 9, name = { "PoolJapaneseExecutiveBasic" } },
    { nextWave = 9, name = { "PoolFemale1Basic", "PoolConventionGeekBasic" } },
    { nextWave = 0, name = { "PoolOldTimerFemaleBasic", "PoolJapaneseExecutiveBasic" } },
  },
}, {
  LevelSeat("PoolSunChair", 1, kTreat, true),
  LevelSeat("PoolSunChair", 2, kTreat, true),
  LevelSeat("PoolSunChair", 3, kTreat, true),
  LevelSeat("PoolSunChair", 4, kTreat, true),
  LevelSeat("PoolSunChair", 5, kTreat, true),
  LevelLine("PoolSunChair"),
  LevelBar("PoolOrangeJuiceStation", 1, "PoolOrangeJuiceItem"),
  LevelBar("PoolIceCreamStation", 2, "PoolIceCreamItem"),
  LevelDragLine("gate", 600, 580, { "PoolOrangeJuiceDrag" }),
  LevelStaff("PoolBoy", 1, "characters/staff/poolboy"),
})
