-- Suggested places for the pool layout "a" (generated; see content/art/scenery/README.md).
-- Each station entry: x, y = its position (the bottom centre of its picture), reachX, reachY = where
-- people stand to use it, relative to the position.
SceneryLayout = {
  cooking = {
    { name = "cooking", x = 78, y = 270, reachX = 0, reachY = 22 },
  },
  combination = {
    { name = "combination", x = 182, y = 270, reachX = 0, reachY = 22 },
  },
  garbage = {
    { name = "garbage", x = 246, y = 264, reachX = 0, reachY = 20 },
  },
  item = {
    { name = "item1", x = 602, y = 270, reachX = 0, reachY = 22 },
    { name = "item2", x = 682, y = 270, reachX = 0, reachY = 22 },
    { name = "item3", x = 762, y = 270, reachX = 0, reachY = 22 },
  },
  droparea = {
    { name = "pool", x = 420, y = 426, reachX = 0, reachY = 20 },
  },
  seat = {
    { name = "seat1", x = 112, y = 352, reachX = 0, reachY = 16 },
    { name = "seat2", x = 112, y = 428, reachX = 0, reachY = 16 },
    { name = "seat3", x = 112, y = 504, reachX = 0, reachY = 16 },
    { name = "seat4", x = 700, y = 370, reachX = 0, reachY = 16 },
    { name = "seat5", x = 700, y = 446, reachX = 0, reachY = 16 },
    { name = "seat6", x = 700, y = 522, reachX = 0, reachY = 16 },
  },
  panic = {
    { name = "drummer", x = 448, y = 596, reachX = 0, reachY = 0 },
  },
  decoration = {
    { name = "deco1", x = 330, y = 594, reachX = 0, reachY = 0 },
    { name = "deco2", x = 560, y = 594, reachX = 0, reachY = 0 },
    { name = "deco3", x = 662, y = 596, reachX = 0, reachY = 0 },
  },
  queue = { pos = { 246, 560 }, offset = { -50, 0 }, capacity = 4 },
  entrance = { -40, 560 },
  staff = { { 420, 492 }, { 476, 500 } },
  -- the drop area's waiting places relative to its reach point (its "queuePositions") and the
  -- places guests step to after an activity relative to its position (its "exitPositions")
  dropQueuePositions = { { -120, 12 }, { -74, 12 }, { 124, 12 } },
  dropExitPositions = { { -188, -76 }, { 188, -74 } },
  navgraph = "level/core/pool/navgraph_a.xml",
}
