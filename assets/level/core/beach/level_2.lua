-- Beach, level 2: an ice-cream cart beside the juice. Two carts, five sun chairs, guests who may want
-- a second treat before they go, and some who wait by the path to be shown to a chair (dragged onto one).
dofile("assets/level/core/common/levelparts.lua")

LevelOrder("BeachOrangeJuice", 15, 2500, "ui/particles/bubble.png")
LevelOrder("BeachIceCream", 20, 3000, "ui/particles/sparkle.png")
BeachOrangeJuiceDragStyle = { price = 5, nextService = "BeachOrangeJuice" }
local kTreat = { "BeachOrangeJuice", "BeachIceCream" }
LevelGuest("BeachFemale1Basic", "characters/beach/female1", 9, { kTreat })
LevelGuest("BeachOldTimerFemaleBasic", "characters/beach/oldtimerfemale", 10, { kTreat, kTreat })
LevelGuest("BeachConventionGeekBasic", "characters/beach/conventiongeek", 8, { "BeachIceCream" })
LevelGuest("BeachJapaneseExecutiveBasic", "characters/beach/japaneseexecutive", 8, { "BeachOrangeJuiceDrag", kTreat })

local kChair = "ui/buttons/small_teal_up.png"

return LevelScreen({
  scenary = 2,
  levelId = 2,
  targetMoney = 300,
  parTime = 120000,
  timeLimit = 240000,
  customerFactory = {
    locations = { { x = 40, y = 560 } },
    customers = {
      { nextWave = 5, name = { "BeachFemale1Basic" } },
      { nextWave = 7, name = { "BeachConventionGeekBasic", "BeachOldTimerFemaleBasic" } },
      { nextWave = 9, name = { "BeachJapaneseExecutiveBasic" } },
      { nextWave = 9, name = { "BeachFemale1Basic", "BeachConventionGeekBasic" } },
      { nextWave = 0, name = { "BeachOldTimerFemaleBasic", "BeachJapaneseExecutiveBasic" } },
    },
  },
}, "backgrounds/beach.png", {
  LevelChair("BeachSunChair", "chair1", 200, 320, kTreat, kChair),
  LevelChair("BeachSunChair", "chair2", 320, 320, kTreat, kChair),
  LevelChair("BeachSunChair", "chair3", 440, 320, kTreat, kChair),
  LevelChair("BeachSunChair", "chair4", 560, 320, kTreat, kChair),
  LevelChair("BeachSunChair", "chair5", 680, 320, kTreat, kChair),
  LevelLine("BeachSunChair", 120, 500),
  LevelBar("BeachOrangeJuiceStation", "juiceBar", 320, 150, "BeachOrangeJuiceItem", "ui/buttons/medium_up.png"),
  LevelBar("BeachIceCreamStation", "iceCreamBar", 560, 150, "BeachIceCreamItem", "ui/buttons/medium_teal_up.png"),
  DragArea{ name = "path", transformMatrix = { x = 720, y = 470 }, image = "ui/buttons/small_coral_up.png",
            service = { "BeachOrangeJuiceDrag" }, capacity = 3, reachPoint = { x = 0, y = 30 }, queueOffset = { x = 0, y = 40 } },
  LevelStaff("LifeGuard", "lifeGuard", 440, 440, "characters/staff/lifeguard"),
})
