-- The pieces the level scripts are built from: guest and order styles, chairs with their line, the
-- bars, the staff and the level's frame. A level script sets its own numbers and lays its pieces out.

-- An order of a drink or dish made at a bar: its price, how long the guest takes over it, how long
-- the staff take to hand it over, and the item the bar makes for it.
function LevelOrder(service, price, consumeTime, itemImage)
  _G[service .. "Style"] = { price = price, consumeTime = consumeTime, deliveryTime = 600,
                             deliveryItem = service .. "Item", image = itemImage }
  _G[service .. "ItemStyle"] = { image = itemImage, generatesService = service }
end

-- A guest kind: its picture, its walking speed, its patience (hearts, and seconds per heart lost
-- while it waits) and its wishes (a list; a list inside it is a choice of one).
function LevelGuest(kind, image, patienceSeconds, wishes)
  _G[kind .. "Style"] = { image = image, speed = 110, initialPatience = 5, patienceReductionTime = patienceSeconds,
                          moneyPerHeart = 3, service = wishes }
end

-- A chair of type `kind` at (x, y) for the given services; guests who find every chair taken wait
-- in the chairs' line.
function LevelChair(kind, name, x, y, services, image)
  return _G[kind]{ name = name, transformMatrix = { x = x, y = y }, image = image, service = services,
                   capacity = 1, queued = true, maxCommands = 2, reachPoint = { x = 0, y = 40 },
                   markPoint = { x = 0, y = -90 } }
end

function LevelLine(kind, x, y)
  return Queue{ name = kind, pos = { x = x, y = y }, offset = { x = 40, y = 0 }, capacity = 8 }
end

-- A bar of type `kind` making `item`.
function LevelBar(kind, name, x, y, item, image)
  return _G[kind]{ name = name, transformMatrix = { x = x, y = y }, image = image, item = item, deliveryTime = 700,
                   maxCommands = 3, reachPoint = { x = 0, y = 50 }, markPoint = { x = 0, y = -60 } }
end

function LevelStaff(kind, name, x, y, image)
  return _G[kind]{ name = name, transformMatrix = { x = x, y = y }, image = image, speed = 220, maxItems = 2,
                   itemOffset = { x = 40, y = -80 } }
end

-- The strip along the top: money earned against the target, and the play time against the par time.
function LevelHud()
  local font = { kFontBold, 18, kWhite }
  return SRHUD{
    name = "hud",
    KivBitmap{ name = "strip", image = "ui/panels/ribbon_teal.png", transformMatrix = { x = 400, y = 28 } },
    KivText{ name = "txt_money", font = font, w = 120, h = 30, transformMatrix = { x = 230, y = 14 } },
    KivText{ name = "txt_targetMoney", font = { kFontRegular, 15, kWhite }, w = 120, h = 30,
             transformMatrix = { x = 330, y = 17 } },
    GameClock{ name = "gameClock", font = font, incompleteColor = kCoralDark, transformMatrix = { x = 440, y = 14 } },
    KivText{ name = "txt_targetTime", font = { kFontRegular, 15, kWhite }, w = 80, h = 30,
             transformMatrix = { x = 520, y = 17 } },
  }
end

-- The level's screen: its keys (area, number, money target, waves and so on, in `keys`), the area's
-- background, the play layer with `pieces`, and the layers above it. Every level is decided: won when
-- the last guest leaves with the target money earned, lost when it leaves below it, and lost when
-- `keys.timeLimit` milliseconds of play have passed (guests who have lost every heart stay until
-- they are served, so without the limit a level nobody plays would never end).
function LevelScreen(keys, background, pieces)
  local screen = {
    type = "StateCoreLevel",
    name = "level",
    gameLayer = "game",
    gameOverlay = "markers",
    overlay = "overlay",
    goals = {
      { type = 69, description = "#Earn the target money before the last guest leaves" },
      { type = 70, loosingCondition = true, description = "#The last guest leaves before the target is reached" },
      { type = 25, loosingCondition = true, condition = keys.timeLimit, description = "#Time is up" },
    },
  }
  for key, value in pairs(keys) do
    if key ~= "timeLimit" then
      screen[key] = value
    end
  end
  table.insert(screen, KivBitmap{ name = "background", image = background })
  local game = { name = "game" }
  for _, piece in ipairs(pieces) do
    table.insert(game, piece)
  end
  table.insert(screen, KivContainer(game))
  table.insert(screen, KivContainer{ name = "markers" })
  table.insert(screen, KivContainer{ name = "overlay" })
  table.insert(screen, KivContainer{ name = "uiLayer", LevelHud() })
  return screen
end
