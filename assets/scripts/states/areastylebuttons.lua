-- The look chooser of one part of a place on the map: three looks to pick from. Globals set by the
-- map: gScenary (the place, 0 to 2) and gArea (a level of the part, 1 to 25).
local area = tonumber(gScenary) or 0
local index = (tonumber(gArea) or 1) - 1

local parts = {
  name = "styleDialog",
  DialogShade(),
  Panel("medium", 400, 300),
  TitleRibbon{ label = "style_title", x = 400, y = 146 },
  TextBox{ label = "style_prompt", style = "small", x = 190, y = 186, w = 420, h = 54 },
}
for style = 1, 3 do
  local x = 400 + (style - 2) * 130
  table.insert(parts, KivButton{ name = "style" .. style, sound = kClickSound,
    upState = { bitmap = "ui/map/style_choice_" .. style },
    overState = { bitmap = "ui/map/style_choice_" .. style .. "_over", sound = kHoverSound },
    downState = { bitmap = "ui/map/style_choice_" .. style .. "_over" },
    command = function() SelectAreaStyle(area, index, style) end,
    transformMatrix = { x = x - 50, y = 250 } })
  table.insert(parts, TextBox{ label = "style_" .. style, style = "bold", size = 17, x = x - 60, y = 358, w = 120, h = 26 })
end
table.insert(parts, CloseButton{ x = 620, y = 158, command = function() CloseScenary() end })

return KivContainer(parts)
