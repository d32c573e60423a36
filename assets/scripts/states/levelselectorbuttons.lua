-- The dialog of one part of a place on the map (five levels): each level's medal, best score and
-- time, and its Play button while it is open. Globals set by the map: gScenary (the place, 0 to 2)
-- and gArea (a level of the part, 1 to 25).
local area = tonumber(gScenary) or 0
local first = math.floor(((tonumber(gArea) or 1) - 1) / 5) * 5
local folder = kMapAreas[area].folder
local nextOpen = GetNextLevelInScenary(area)

-- A string-table text filled with its arguments, as literal text for a label.
local function Formatted(label, a, b)
  return "#" .. PlainText(GetString(label, tostring(a), tostring(b or "")))
end

local function TimeText(ms)
  local seconds = math.floor(ms / 1000)
  return math.floor(seconds / 60) .. ":" .. string.format("%02d", math.mod(seconds, 60))
end

local parts = {
  name = "levelDialog",
  DialogShade(),
  Panel("large", 400, 300),
  TitleRibbon{ text = GetString("map_section", GetString(kMapAreas[area].label), tostring(first / 5 + 1)), x = 400, y = 92 },
}

for i = 0, 4 do
  local index = first + i
  local y = 176 + i * 62
  local state = GetLevelState(area, index)
  local exists = FileExists("level/core/" .. folder .. "/level_" .. (index + 1) .. ".lua")
  local status = "map_dialog_new"
  if state > 0 then
    status = Formatted("map_dialog_best", GetLevelBestScore(area, index), TimeText(GetLevelBestTime(area, index)))
  elseif index > nextOpen then
    status = "map_dialog_locked"
  elseif not exists then
    status = "map_dialog_soon"
  end
  table.insert(parts, TextBox{ label = Formatted("map_dialog_level", index + 1), style = "bold", flags = 4,
                               x = 150, y = y - 16, w = 130, h = 32 })
  if state > 0 then
    table.insert(parts, KivBitmap{ image = "ui/map/medal_" .. state, transformMatrix = { x = 300, y = y } })
  end
  table.insert(parts, TextBox{ label = status, style = "small", flags = 4, x = 330, y = y - 16, w = 200, h = 32 })
  if index <= nextOpen and exists then
    table.insert(parts, MenuButton{ name = "play" .. (i + 1), kind = "small", label = "map_dialog_play", x = 600, y = y,
                                    command = function() SelectLevel(area, index, index + 1, "core/" .. folder) end })
  end
end
table.insert(parts, CloseButton{ x = 660, y = 104, command = function() CloseScenary() end })

return KivContainer(parts)
