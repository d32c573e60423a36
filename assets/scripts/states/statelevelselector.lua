-- The map of the resort: the island with the night club, the pool and the beach, a trail of 25
-- level buttons through each place (five parts of five levels, each part with the sign of its
-- chosen look), clouds drifting over it and the tabs that glide the camera from place to place.
-- A level button opens its part's dialog (scripts/states/levelselectorbuttons.lua), or first the
-- look chooser (scripts/states/areastylebuttons.lua) when the part has no look yet.

kMapAreas = {
  [0] = { folder = "club", label = "map_area_club" },
  [1] = { folder = "pool", label = "map_area_pool" },
  [2] = { folder = "beach", label = "map_area_beach" },
}

-- Where each place's trail starts (its first button) and how far apart its buttons and rows lie.
local kTrails = {
  [0] = { x = 110, y = 170, dx = 100, dy = 100 },
  [1] = { x = 850, y = 100, dx = 112, dy = 104 },
  [2] = { x = 430, y = 672, dx = 112, dy = 86 },
}

-- The map point of level `index` (0 to 24) of place `area`: rows of five run left and right in
-- turn, with a little wave so that the trail looks walked rather than ruled.
function MapLevelPoint(area, index)
  local trail = kTrails[area]
  local row = math.floor(index / 5)
  local col = math.mod(index, 5)
  if math.mod(row, 2) == 1 then
    col = 4 - col
  end
  local wave = math.sin((index + area * 3) * 1.7) * 12
  return trail.x + col * trail.dx, trail.y + row * trail.dy + wave
end

-- A level's button: open (the next to play), won (with its medal) or locked.
local function LevelButton(area, index, open)
  local x, y = MapLevelPoint(area, index)
  local state = GetLevelState(area, index)
  local look = "ui/map/level_open"
  if state > 0 then
    look = "ui/map/level_won"
  end
  local number = "#<outline size=\"2\" color=\"#3B2753\">" .. (index + 1) .. "</outline>"
  local function Look(picture, dy)
    return { bitmap = picture, text = { label = number, font = { kFontBold, 19, kWhite }, w = -1, h = -1,
                                        transformMatrix = { x = 0, y = dy } } }
  end
  local parts = {
    KivButton{ name = "level_" .. area .. "_" .. index, sound = kClickSound, enabled = open,
               upState = Look(look, 0), overState = Look(look .. "_over", 0), downState = Look(look .. "_over", 2),
               disabledState = Look("ui/map/level_locked", 0),
               command = function() OnAreaClicked(area, index) end,
               transformMatrix = { x = x - 30, y = y - 30 } },
  }
  if state > 0 then
    table.insert(parts, KivBitmap{ image = "ui/map/medal_" .. state, transformMatrix = { x = x + 22, y = y - 20 } })
  end
  return parts
end

-- The dotted trail from one button to the next.
local function TrailDots(area, index, list)
  local x0, y0 = MapLevelPoint(area, index)
  local x1, y1 = MapLevelPoint(area, index + 1)
  local steps = 5
  for i = 1, steps - 1 do
    local t = i / steps
    table.insert(list, KivBitmap{ image = "ui/map/trail_dot", transformMatrix = { x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t } })
  end
end

-- Every button of the map, in one container (the map builds it again when a look changes).
function CreateMapButtons()
  local all = { name = "mapButtons" }
  for area = 0, 2 do
    local nextOpen = GetNextLevelInScenary(area)
    for index = 0, 23 do
      TrailDots(area, index, all)
    end
    for part = 0, 4 do
      -- The part's flag stands before its first level, outside the trail.
      local x, y = MapLevelPoint(area, part * 5)
      local side = -62
      if math.mod(part, 2) == 1 then
        side = 62
      end
      local style = math.min(math.max(GetAreaStyle(area, part), 0), 3)
      table.insert(all, KivBitmap{ image = "ui/map/style_" .. style, transformMatrix = { x = x + side, y = y } })
    end
    for index = 0, 24 do
      for _, piece in ipairs(LevelButton(area, index, index <= nextOpen)) do
        table.insert(all, piece)
      end
    end
    -- The place's name plate under its trail.
    local tx, ty = MapLevelPoint(area, 24)
    table.insert(all, KivBitmap{ image = "ui/map/sign_" .. kMapAreas[area].folder, transformMatrix = { x = tx + 200, y = ty + 62 } })
    table.insert(all, KivText{ label = kMapAreas[area].label, font = { kFontBold, 20, kWhite }, flags = kAlignCenter + kAlignMiddle,
                               w = 150, h = 30, transformMatrix = { x = tx + 125, y = ty + 45 } })
  end
  return KivContainer(all)
end

-- Keyframe index 1 is 16 ms: a cloud crosses its stretch of sky in a minute and comes back.
local function DriftingCloud(image, x, y, reach, frames)
  return KivBitmap{ image = image, transformMatrix = { x = x, y = y }, alpha = 0.9,
                    animation = { keyframes = {
                      { index = 0, x = x, y = y },
                      { index = frames, x = x + reach, y = y + 10 },
                      { index = frames * 2, x = x, y = y },
                    } } }
end

return {
  type = "StateLevelSelector",
  name = "map",
  sound = "audio/bg/sr_music_menu.ogg",
  selectedParticles = "fx/pfx_map_select.lua",
  mapWidth = 1600,
  mapHeight = 1200,
  cancelButton = "back",

  -- The map picture comes in four tiles (a texture is at most 1024 pixels on a side).
  KivContainer{ name = "backgroundContainer",
    KivBitmap{ name = "map00", image = "backgrounds/map_0_0", center = { x = 0, y = 0 } },
    KivBitmap{ name = "map10", image = "backgrounds/map_1_0", center = { x = 0, y = 0 }, transformMatrix = { x = 800, y = 0 } },
    KivBitmap{ name = "map01", image = "backgrounds/map_0_1", center = { x = 0, y = 0 }, transformMatrix = { x = 0, y = 600 } },
    KivBitmap{ name = "map11", image = "backgrounds/map_1_1", center = { x = 0, y = 0 }, transformMatrix = { x = 800, y = 600 } },
  },
  KivMovieClip{ name = "cloudContainer", repeatCount = 0,
    DriftingCloud("ui/map/cloud_1", 240, 120, 260, 3750),
    DriftingCloud("ui/map/cloud_2", 1000, 620, -300, 4400),
    DriftingCloud("ui/map/cloud_1", 1320, 980, -240, 4100),
    DriftingCloud("ui/map/cloud_2", 160, 900, 220, 3900),
  },
  KivContainer{ name = "buttonContainer", CreateMapButtons() },
  KivContainer{ name = "tabs",
    MenuButton{ name = "back", kind = "small_coral", label = "button_back", x = 86, y = 40,
                command = function() SwapToState({ "scripts/states/mainmenu.lua" }) end },
    MenuButton{ name = "tabClub", kind = "small_teal", label = "map_area_club", x = 380, y = 40, command = function() LookAtArea(0) end },
    MenuButton{ name = "tabPool", kind = "small_teal", label = "map_area_pool", x = 530, y = 40, command = function() LookAtArea(1) end },
    MenuButton{ name = "tabBeach", kind = "small_teal", label = "map_area_beach", x = 680, y = 40, command = function() LookAtArea(2) end },
  },
  KivContainer{ name = "dialogContainer" },
}
