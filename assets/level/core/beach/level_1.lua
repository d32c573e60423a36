-- Beach, level 1: the first day on the sand. Four sun chairs and an orange-juice cart run by the
-- lifeguard; a handful of guests who each want one juice.
dofile("assets/level/core/common/levelparts.lua")

LevelOrder("BeachOrangeJuice", 15, 2500, "ui/particles/bubble.png")
LevelGuest("BeachFemale1Basic", "characters/beach/female1", 9, { "BeachOrangeJuice" })
LevelGuest("BeachOldTimerFemaleBasic", "characters/beach/oldtimerfemale", 9, { "BeachOrangeJuice" })
LevelGuest("BeachConventionGeekBasic", "characters/beach/conventiongeek", 9, { "BeachOrangeJuice" })

local kChair = "ui/buttons/small_teal_up.png"
local kJuice = { "BeachOrangeJuice" }

return LevelScreen({
  scenary = 2,
  levelId = 1,
  targetMoney = 100,
  parTime = 90000,
  timeLimit = 180000,
  customerFactory = {
    locations = { { x = 40, y = 560 } },
    customers = {
      { nextWave = 6, name = { "BeachFemale1Basic" } },
      { nextWave = 8, name = { "BeachOldTimerFemaleBasic" } },
      { nextWave = 8, name = { "BeachConventionGeekBasic", "BeachFemale1Basic" } },
      { nextWave = 0, name = { "BeachOldTimerFemaleBasic" } },
    },
  },
}, "backgrounds/beach.png", {
  LevelChair("BeachSunChair", "chair1", 260, 300, kJuice, kChair),
  LevelChair("BeachSunChair", "chair2", 380, 300, kJuice, kChair),
  LevelChair("BeachSunChair", "chair3", 500, 300, kJuice, kChair),
  LevelChair("BeachSunChair", "chair4", 620, 300, kJuice, kChair),
  LevelLine("BeachSunChair", 120, 480),
  LevelBar("BeachOrangeJuiceStation", "juiceBar", 440, 150, "BeachOrangeJuiceItem", "ui/buttons/medium_up.png"),
  LevelStaff("LifeGuard", "lifeGuard", 440, 420, "characters/staff/lifeguard"),
})
