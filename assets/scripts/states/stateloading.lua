-- The loading screen between the map and a level: the resort's evening picture, a tip, and the bar
-- that fills while the level's asset list loads. Parameters: nextState (the screen to open when
-- everything is loaded) and assetScript (the asset list).
local p = gStateParams or {}

-- The tip follows the level's name, so the same level shows the same tip.
local kTips = { "tip_1", "tip_2", "tip_3", "tip_4", "tip_5", "tip_6" }
local tip = kTips[math.mod(string.len(tostring(p.nextState or "")), table.getn(kTips)) + 1]

return {
  type = "StateLoading",
  name = "loading",
  nextState = p.nextState,
  assetScript = p.assetScript,
  KivBitmap{ name = "background", image = "backgrounds/loading", center = { x = 0, y = 0 } },
  TitleRibbon{ label = "loading_title", x = 400, y = 330, colour = "teal" },
  KivBitmap{ name = "barBack", image = "ui/loading/bar_back", transformMatrix = { x = 400, y = 420 } },
  -- Anchored at its left end: the screen shows as much of it as is loaded.
  KivBitmap{ name = "loadBar", image = "ui/loading/bar", center = { x = 0, y = 0 }, transformMatrix = { x = 159, y = 406 } },
  TextBox{ name = "tip", label = tip, style = "small", x = 150, y = 470, w = 500, h = 60 },
}
