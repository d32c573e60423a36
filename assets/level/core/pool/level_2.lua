-- Pool, level 2: ice cream joins the juice. Two bars, five sun chairs, guests who may want a second
-- treat before they go, and some who wait at the gate to be shown to a chair (dragged onto one).
dofile("assets/level/core/common/levelparts.lua")

LevelOrder("PoolOrangeJuice", 15, 2500, "ui/particles/bubble.png")
LevelOrder("PoolIceCream", 20, 3000, "ui/particles/sparkle.png")
PoolOrangeJuiceDragStyle = { price = 5, nextService = "PoolOrangeJuice" }
local kTreat = { "PoolOrangeJuice", "PoolIceCream" }
LevelGuest("PoolFemale1Basic", "characters/pool/female1", 9, { kTreat })
LevelGuest("PoolOldTimerFemaleBasic", "characters/pool/oldtimerfemale", 10, { kTreat, kTreat })
LevelGuest("PoolConventionGeekBasic", "characters/pool/conventiongeek", 8, { "PoolIceCream" })
LevelGuest("PoolJapaneseExecutiveBasic", "characters/pool/japaneseexecutive", 8, { "PoolOrangeJuiceDrag", kTreat })

local kChair = "ui/buttons/small_teal_up.png"

return LevelScreen({
  scenary = 1,
  levelId = 2,
  targetMoney = 300,
  parTime = 120000,
  timeLimit = 240000,
  customerFactory = {
    locations = { { x = 40, y = 560 } },
    customers = {
      { nextWave = 5, name = { "PoolFemale1Basic" } },
      { nextWave = 7, name = { "PoolConventionGeekBasic", "PoolOldTimerFemaleBasic" } },
      { nextWave = 9, name = { "PoolJapaneseExecutiveBasic" } },
      { nextWave = 9, name = { "PoolFemale1Basic", "PoolConventionGeekBasic" } },
      { nextWave = 0, name = { "PoolOldTimerFemaleBasic", "PoolJapaneseExecutiveBasic" } },
    },
  },
}, "backgrounds/pool.png", {
  LevelChair("PoolSunChair", "chair1", 200, 320, kTreat, kChair),
  LevelChair("PoolSunChair", "chair2", 320, 320, kTreat, kChair),
  LevelChair("PoolSunChair", "chair3", 440, 320, kTreat, kChair),
  LevelChair("PoolSunChair", "chair4", 560, 320, kTreat, kChair),
  LevelChair("PoolSunChair", "chair5", 680, 320, kTreat, kChair),
  LevelLine("PoolSunChair", 120, 500),
  LevelBar("PoolOrangeJuiceStation", "juiceBar", 320, 150, "PoolOrangeJuiceItem", "ui/buttons/medium_up.png"),
  LevelBar("PoolIceCreamStation", "iceCreamBar", 560, 150, "PoolIceCreamItem", "ui/buttons/medium_teal_up.png"),
  DragArea{ name = "gate", transformMatrix = { x = 720, y = 470 }, image = "ui/buttons/small_coral_up.png",
            service = { "PoolOrangeJuiceDrag" }, capacity = 3, reachPoint = { x = 0, y = 30 }, queueOffset = { x = 0, y = 40 } },
  LevelStaff("PoolBoy", "poolBoy", 440, 440, "characters/staff/poolboy"),
})
