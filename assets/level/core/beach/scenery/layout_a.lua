-- Suggested places for the beach layout "a" (generated; see content/art/scenery/README.md).
-- Each station entry: x, y = its position (the bottom centre of its picture), reachX, reachY = where
-- people stand to use it, relative to the position.
SceneryLayout = {
  item = {
    { name = "item1", x = 52, y = 336, reachX = 0, reachY = 22 },
    { name = "item2", x = 132, y = 336, reachX = 0, reachY = 22 },
    { name = "item3", x = 212, y = 336, reachX = 0, reachY = 22 },
  },
  garbage = {
    { name = "garbage", x = 274, y = 318, reachX = 0, reachY = 20 },
  },
  cooking = {
    { name = "cooking", x = 604, y = 336, reachX = 0, reachY = 22 },
  },
  combination = {
    { name = "combination", x = 700, y = 336, reachX = 0, reachY = 22 },
  },
  droparea = {
    { name = "sea", x = 440, y = 252, reachX = 0, reachY = 28 },
  },
  seat = {
    { name = "seat1", x = 336, y = 430, reachX = 0, reachY = 16 },
    { name = "seat2", x = 476, y = 430, reachX = 0, reachY = 16 },
    { name = "seat3", x = 616, y = 430, reachX = 0, reachY = 16 },
    { name = "seat4", x = 336, y = 522, reachX = 0, reachY = 16 },
    { name = "seat5", x = 476, y = 522, reachX = 0, reachY = 16 },
    { name = "seat6", x = 616, y = 522, reachX = 0, reachY = 16 },
  },
  panic = {
    { name = "drummer", x = 762, y = 470, reachX = 0, reachY = 0 },
  },
  decoration = {
    { name = "deco1", x = 186, y = 446, reachX = 0, reachY = 0 },
    { name = "deco2", x = 760, y = 586, reachX = 0, reachY = 0 },
    { name = "deco3", x = 406, y = 596, reachX = 0, reachY = 0 },
  },
  queue = { pos = { 206, 566 }, offset = { -48, 0 }, capacity = 4 },
  entrance = { -40, 566 },
  staff = { { 262, 392 }, { 268, 470 } },
  -- the drop area's waiting places relative to its reach point (its "queuePositions") and the
  -- places guests step to after an activity relative to its position (its "exitPositions")
  dropQueuePositions = { { -122, 8 }, { -76, 8 }, { 120, 8 } },
  dropExitPositions = { { -140, 32 }, { 60, 78 } },
  navgraph = "level/core/beach/navgraph_a.xml",
}
