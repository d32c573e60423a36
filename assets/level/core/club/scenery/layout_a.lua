-- Suggested places for the club layout "a" (generated; see content/art/scenery/README.md).
-- Each station entry: x, y = its position (the bottom centre of its picture), reachX, reachY = where
-- people stand to use it, relative to the position.
SceneryLayout = {
  cooking = {
    { name = "cooking", x = 78, y = 272, reachX = 0, reachY = 22 },
  },
  combination = {
    { name = "combination", x = 182, y = 272, reachX = 0, reachY = 22 },
  },
  garbage = {
    { name = "garbage", x = 246, y = 268, reachX = 0, reachY = 20 },
  },
  item = {
    { name = "item1", x = 602, y = 272, reachX = 0, reachY = 22 },
    { name = "item2", x = 682, y = 272, reachX = 0, reachY = 22 },
    { name = "item3", x = 762, y = 272, reachX = 0, reachY = 22 },
  },
  droparea = {
    { name = "dancefloor", x = 400, y = 402, reachX = 0, reachY = 20 },
  },
  seat = {
    { name = "seat1", x = 80, y = 352, reachX = 0, reachY = 16 },
    { name = "seat2", x = 190, y = 352, reachX = 0, reachY = 16 },
    { name = "seat3", x = 80, y = 456, reachX = 0, reachY = 16 },
    { name = "seat4", x = 190, y = 456, reachX = 0, reachY = 16 },
    { name = "seat5", x = 630, y = 470, reachX = 0, reachY = 16 },
    { name = "seat6", x = 738, y = 470, reachX = 0, reachY = 16 },
  },
  panic = {
    { name = "drummer", x = 590, y = 372, reachX = 0, reachY = 0 },
  },
  decoration = {
    { name = "deco1", x = 752, y = 376, reachX = 0, reachY = 0 },
    { name = "deco2", x = 352, y = 590, reachX = 0, reachY = 0 },
    { name = "deco3", x = 560, y = 590, reachX = 0, reachY = 0 },
  },
  queue = { pos = { 236, 556 }, offset = { -50, 0 }, capacity = 4 },
  entrance = { -40, 556 },
  staff = { { 414, 488 }, { 470, 500 } },
  -- the drop area's waiting places relative to its reach point (its "queuePositions") and the
  -- places guests step to after an activity relative to its position (its "exitPositions")
  dropQueuePositions = { { -114, 14 }, { -70, 14 }, { 110, 14 } },
  dropExitPositions = { { -170, -22 }, { 180, -72 } },
  navgraph = "level/core/club/navgraph_a.xml",
}
