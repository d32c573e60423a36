-- Beach, level 2: ice cream joins the juice. Two stands, five sun loungers, guests who may want a
-- second treat before they go, and some who wait on the boardwalk to be shown to a lounger (carried
-- onto a free one).
dofile("assets/level/core/common/levelparts.lua")
LevelArea(2)

LevelOrder("BeachOrangeJuice", 15, 2500, "orangejuice")
LevelOrder("BeachIceCream", 20, 3000, "icecream")
LevelDragOrder("BeachOrangeJuiceDrag", 5, "BeachOrangeJuice")
local kTreat = { "BeachOrangeJuice", "BeachIceCream" }
LevelGuest("BeachFemale1Basic", "characters/beach/female1", 9, { kTreat })
LevelGuest("BeachOldTimerFemaleBasic", "characters/beach/oldtimerfemale", 10, { kTreat, kTreat })
LevelGuest("BeachConventionGeekBasic", "characters/beach/conventiongeek", 8, { "BeachIceCream" })
LevelGuest("BeachJapaneseExecutiveBasic", "characters/beach/japaneseexecutive", 8, { "BeachOrangeJuiceDrag", kTreat })

return LevelScreen({
  levelId = 2,
  targetMoney = 300,
  parTime = 120000,
  timeLimit = 240000,
  waves = {
    { nextWave = 5, name = { "BeachFemale1Basic" } },
    { nextWave = 7, name = { "BeachConventionGeekBasic", "BeachOldTimerFemaleBasic" } },
    { nextWave = 9, name = { "BeachJapaneseExecutiveBasic" } },
    { nextWave = 9, name = { "BeachFemale1Basic", "BeachConventionGeekBasic" } },
    { nextWave = 0, name = { "BeachOldTimerFemaleBasic", "BeachJapaneseExecutiveBasic" } },
  },
}, {
  LevelSeat("BeachSunChair", 1, kTreat, true),
  LevelSeat("BeachSunChair", 2, kTreat, true),
  LevelSeat("BeachSunChair", 3, kTreat, true),
  LevelSeat("BeachSunChair", 4, kTreat, true),
  LevelSeat("BeachSunChair", 5, kTreat, true),
  LevelLine("BeachSunChair"),
  LevelBar("BeachOrangeJuiceStation", 1, "BeachOrangeJuiceItem"),
  LevelBar("BeachIceCreamStation", 2, "BeachIceCreamItem"),
  LevelDragLine("gate", 600, 580, { "BeachOrangeJuiceDrag" }),
  LevelStaff("LifeGuard", 1, "characters/staff/lifeguard"),
})
