-- Pool, level 1: the first morning at the pool. Four sun chairs and an orange-juice bar run by
-- the pool boy; a handful of guests who each want one juice. The level is decided when the last
-- guest has gone: won with the target money earned, lost otherwise.

PoolOrangeJuiceStyle = { price = 15, consumeTime = 2500, deliveryTime = 600, deliveryItem = "PoolOrangeJuiceItem",
                         image = "ui/particles/bubble.png" }
PoolOrangeJuiceItemStyle = { image = "ui/particles/bubble.png", generatesService = "PoolOrangeJuice" }

local function Guest(image)
  return { image = image, speed = 110, initialPatience = 5, patienceReductionTime = 9, moneyPerHeart = 3,
           service = { "PoolOrangeJuice" } }
end
PoolFemale1BasicStyle = Guest("characters/pool/female1")
PoolOldTimerFemaleBasicStyle = Guest("characters/pool/oldtimerfemale")
PoolConventionGeekBasicStyle = Guest("characters/pool/conventiongeek")

local function SunChair(name, x, y)
  return PoolSunChair{ name = name, transformMatrix = { x = x, y = y }, image = "ui/buttons/small_teal_up.png",
                       service = { "PoolOrangeJuice" }, capacity = 1, queued = true, maxCommands = 2,
                       reachPoint = { x = 0, y = 40 }, servicePoint = { x = 0, y = 0 }, markPoint = { x = 0, y = -90 } }
end

return {
  type = "StateCoreLevel",
  name = "level",
  gameLayer = "game",
  gameOverlay = "markers",
  overlay = "overlay",
  scenary = 1,
  levelId = 1,
  targetMoney = 60,
  parTime = 90000,
  customerFactory = {
    locations = { { x = 40, y = 560 } },
    customers = {
      { nextWave = 6, name = { "PoolFemale1Basic" } },
      { nextWave = 8, name = { "PoolOldTimerFemaleBasic" } },
      { nextWave = 8, name = { "PoolConventionGeekBasic", "PoolFemale1Basic" } },
      { nextWave = 0, name = { "PoolOldTimerFemaleBasic" } },
    },
  },
  goals = {
    { type = 69, description = "#Earn the target money" },
    { type = 70, loosingCondition = true, description = "#Do not end below the target" },
  },
  KivBitmap{ name = "background", image = "backgrounds/pool.png" },
  KivContainer{
    name = "game",
    SunChair("chair1", 260, 300),
    SunChair("chair2", 380, 300),
    SunChair("chair3", 500, 300),
    SunChair("chair4", 620, 300),
    Queue{ name = "PoolSunChair", pos = { x = 120, y = 480 }, offset = { x = 40, y = 0 }, capacity = 6 },
    PoolOrangeJuiceStation{ name = "juiceBar", transformMatrix = { x = 440, y = 150 }, image = "ui/buttons/medium_up.png",
                            item = "PoolOrangeJuiceItem", deliveryTime = 700, maxCommands = 3,
                            reachPoint = { x = 0, y = 50 }, markPoint = { x = 0, y = -60 } },
    PoolBoy{ name = "poolBoy", transformMatrix = { x = 440, y = 420 }, image = "characters/staff/poolboy",
             speed = 220, maxItems = 2, itemOffset = { x = 40, y = -80 } },
  },
  KivContainer{ name = "markers" },
  KivContainer{ name = "overlay" },
}
