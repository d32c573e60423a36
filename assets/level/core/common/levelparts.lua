-- The pieces the level scripts are built from, on an area's layout "a" (its scenery, navigation graph
-- and places, and the stations' anchor points): orders, guests, seats with their line, bars, drag
-- lines, the activity area, the staff, the HUD and the level's frame. A level script names its area,
-- sets its own numbers and picks its pieces.

local kFolders = { "club", "pool", "beach" }
local kArea = "pool"
local kAreaNumber = 1

-- The foreground pieces of each area, drawn above the characters.
local kForeground = {
  club = { { "fg_rope", 0, 540 }, { "fg_plant_right", 712, 470 } },
  pool = { { "fg_leaves_left", 0, 56 }, { "fg_hedge_right", 722, 528 } },
  beach = { { "fg_leaves_right", 700, 56 }, { "fg_grass_left", 0, 572 } },
}

-- Pictures placed by their top left corner (a bitmap's own centre is its middle).
local kTopLeft = { x = 0, y = 0 }

local function Folder()
  return "level/core/" .. kArea .. "/"
end

local function Point(pair)
  return { x = pair[1], y = pair[2] }
end

-- The area the level plays in (0 night club, 1 pool, 2 beach): its places and anchor points.
function LevelArea(number)
  kAreaNumber = number
  kArea = kFolders[number + 1]
  dofile("assets/" .. Folder() .. "scenery/layout_a.lua")
  dofile("assets/" .. Folder() .. "stations/anchors.lua")
end

-- An order of a drink or dish made at a bar: its price, how long the guest takes over it, and the
-- picture of the item the bar makes for it ("orangejuice" for level/core/pool/items/item_orangejuice).
function LevelOrder(service, price, consumeTime, item)
  _G[service .. "Style"] = { price = price, consumeTime = consumeTime, deliveryTime = 600,
                             deliveryItem = service .. "Item",
                             image = Folder() .. "items/bubble_" .. string.lower(service),
                             background = "level/core/common/textures/bubble_background" }
  _G[service .. "ItemStyle"] = { image = Folder() .. "items/item_" .. item, generatesService = service }
end

-- A wish served by being carried to a seat (a drag line's): paid when the guest is put down, then
-- the guest wants `nextService` there.
function LevelDragOrder(service, price, nextService)
  local name = string.lower(service)
  _G[service .. "Style"] = { price = price, nextService = nextService,
                             image = Folder() .. "items/bubble_" .. name,
                             dragImage = Folder() .. "items/drag_" .. name,
                             background = "level/core/common/textures/bubble_background" }
end

-- An activity on the area's activity area.
function LevelActivity(service, price, consumeTime)
  _G[service .. "Style"] = { price = price, consumeTime = consumeTime,
                             image = Folder() .. "items/bubble_" .. string.lower(service),
                             background = "level/core/common/textures/bubble_background" }
end

-- A guest kind: its picture, its patience (five hearts, and seconds per heart lost while it waits)
-- and its wishes (a list; a list inside it is a choice of one).
function LevelGuest(kind, image, patienceSeconds, wishes)
  _G[kind .. "Style"] = { image = image, speed = 120, initialPatience = 5, patienceReductionTime = patienceSeconds,
                          moneyPerHeart = 3, service = wishes }
end

local function Station(kind, place, keys)
  local anchors = StationAnchors[kind] or {}
  local t = { name = place.name, transformMatrix = { x = place.x, y = place.y },
              reachPoint = { x = place.reachX, y = place.reachY } }
  for _, key in ipairs({ "imageOffset", "servicePoint", "markPoint", "itemPoint" }) do
    if anchors[key] then
      t[key] = Point(anchors[key])
    end
  end
  for key, value in pairs(keys) do
    t[key] = value
  end
  return _G[kind](t)
end

-- Seat `i` of the layout, of type `kind`, for the given services; guests who find every seat taken
-- wait in the seats' line. A seat that `getsDirty` must be cleaned by the staff after each guest.
function LevelSeat(kind, i, services, getsDirty)
  return Station(kind, SceneryLayout.seat[i], {
    image = Folder() .. "stations/" .. string.lower(kind) .. "_1.xml", service = services, capacity = 1,
    queued = true, maxCommands = 2, canGetDirty = getsDirty == true })
end

-- The line of the seats of type `kind`.
function LevelLine(kind)
  local q = SceneryLayout.queue
  return Queue{ name = kind, pos = Point(q.pos), offset = Point(q.offset), capacity = q.capacity,
                transformMatrix = Point(q.pos), image = Folder() .. "stations/queue.xml" }
end

-- Bar `i` of the layout, of type `kind`, making `item`.
function LevelBar(kind, i, item)
  return Station(kind, SceneryLayout.item[i], {
    image = Folder() .. "stations/" .. string.lower(kind) .. "_1.xml", item = item, deliveryTime = 700,
    maxCommands = 3 })
end

-- A drag line at (x, y): guests wait there, one behind the other, to be carried to a seat.
function LevelDragLine(name, x, y, services)
  return DragArea{ name = name, transformMatrix = { x = x, y = y }, service = services, capacity = 3,
                   reachPoint = { x = 0, y = 0 }, queueOffset = { x = 0, y = -36 } }
end

-- The area's activity area (dance floor, pool or sea) of type `kind`, for the given services. It
-- shows no picture of its own for now (the background leaves its place clear): with its picture, a
-- press on a guest waiting in front of it goes to the area instead, and nobody can be carried onto it.
function LevelActivityArea(kind, services, capacity)
  local place = SceneryLayout.droparea[1]
  local anchors = StationAnchors[kind]
  local circles, exits, waits = {}, {}, {}
  for _, c in ipairs(anchors.boundingCircles) do
    table.insert(circles, { x = place.x + c[1], y = place.y + c[2], w = c[3], h = c[4] })
  end
  for _, e in ipairs(anchors.exitPositions) do
    table.insert(exits, Point(e))
  end
  for _, p in ipairs(SceneryLayout.dropQueuePositions) do
    table.insert(waits, Point(p))
  end
  return Station(kind, place, {
    service = services, capacity = capacity,
    w = anchors.w, h = anchors.h, boundingCircles = circles, exitPositions = exits, queuePositions = waits })
end

-- Staff member `kind` resting at the layout's staff point `i`.
function LevelStaff(kind, i, image)
  local at = SceneryLayout.staff[i]
  return _G[kind]{ name = string.lower(kind) .. i, transformMatrix = Point(at), image = image, speed = 220,
                   maxItems = 2, itemOffset = { x = 40, y = -80 } }
end

-- The strip along the top: money earned against the target, and the play time against the par time.
function LevelHud()
  local ink = kInk
  return SRHUD{
    name = "hud",
    KivBitmap{ name = "strip", image = "level/core/common/hud/strip.png", center = kTopLeft },
    KivBitmap{ name = "progressBar", image = "level/core/common/hud/money_bar_fill.png", center = kTopLeft,
               transformMatrix = { x = 9, y = 12 } },
    KivBitmap{ name = "glass", image = "level/core/common/hud/money_bar_glass.png", center = kTopLeft,
               transformMatrix = { x = 4, y = 7 } },
    KivText{ name = "txt_money", font = { kFontBold, 22, kWhite }, flags = kAlignCenter + kAlignMiddle,
             w = 383, h = 38, transformMatrix = { x = 9, y = 12 } },
    KivText{ name = "txt_targetMoney", font = { kFontBold, 15, ink }, flags = kAlignCenter + kAlignMiddle,
             w = 80, h = 20, transformMatrix = { x = 312, y = 48 } },
    GameClock{ name = "gameClock", font = { kFontBold, 22, ink }, incompleteColor = kCoralDark,
               transformMatrix = { x = 436, y = 12 } },
    KivText{ name = "txt_targetTime", font = { kFontBold, 15, ink }, flags = kAlignCenter + kAlignMiddle,
             w = 56, h = 20, transformMatrix = { x = 468, y = 46 } },
    KivText{ name = "txt_stars", font = { kFontBold, 19, ink }, flags = kAlignCenter + kAlignMiddle,
             w = 66, h = 33, transformMatrix = { x = 568, y = 12 } },
  }
end

-- The level's screen: its keys (number, money target, waves and so on, in `keys`), the area's
-- background, the play layer with `pieces`, the foreground, and the layers above it. Every level is
-- decided: won when the last guest leaves with the target money earned, lost when it leaves below
-- it, and lost when `keys.timeLimit` milliseconds of play have passed (guests who have lost every
-- heart stay until they are served, so without the limit a level nobody plays would never end).
function LevelScreen(keys, pieces)
  local screen = {
    type = "StateCoreLevel",
    name = "level",
    scenary = kAreaNumber,
    navgraph = SceneryLayout.navgraph,
    gameLayer = "game",
    gameOverlay = "markers",
    overlay = "overlay",
    miniMessageFont = { kFontBold, 18, { 1, 0.85, 0.29, 1 } },
    miniMessageNegativeColor = { 1, 0.44, 0.35, 1 },
    miniMessageChainColor = { 0.37, 0.86, 0.82, 1 },
    markerColors = { { 0.2, 0.55, 0.95, 1 }, { 0.95, 0.4, 0.3, 1 } },
    goals = {
      { type = 69, description = "#Earn the target money before the last guest leaves",
        icon = "level/core/common/textures/goals/icon_money" },
      { type = 70, loosingCondition = true, description = "#The last guest leaves before the target is reached",
        icon = "level/core/common/textures/goals/icon_angry" },
      { type = 25, loosingCondition = true, condition = keys.timeLimit, description = "#Time is up",
        icon = "level/core/common/textures/goals/icon_time" },
    },
  }
  for key, value in pairs(keys) do
    if key ~= "timeLimit" and key ~= "waves" then
      screen[key] = value
    end
  end
  screen.customerFactory = { locations = { Point(SceneryLayout.entrance) }, customers = keys.waves }
  table.insert(screen, KivBitmap{ name = "background", image = Folder() .. "scenery/background.png", center = kTopLeft })
  local game = { name = "game" }
  for _, piece in ipairs(pieces) do
    table.insert(game, piece)
  end
  table.insert(screen, KivContainer(game))
  local front = { name = "foreground" }
  for _, piece in ipairs(kForeground[kArea]) do
    table.insert(front, KivBitmap{ image = Folder() .. "scenery/" .. piece[1] .. ".png", center = kTopLeft,
                                   transformMatrix = { x = piece[2], y = piece[3] } })
  end
  table.insert(screen, KivContainer(front))
  table.insert(screen, KivContainer{ name = "markers" })
  table.insert(screen, KivContainer{ name = "overlay" })
  table.insert(screen, KivContainer{ name = "uiLayer", LevelHud() })
  return screen
end
