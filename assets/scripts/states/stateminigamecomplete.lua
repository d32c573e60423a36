-- The end of a mini-game: the score just made and the area's upgrade points before it is added.
-- Parameters: score, money. The button banks the score and leads back to the map.

local params = gStateParams or {}
local score = tonumber(params.score) or 0
local money = tonumber(params.money) or 0

return DialogScreen{
  name = "minigamecomplete",
  panel = "medium",
  title = "mg_complete_title",
  defaultButton = "ok",
  cancelButton = "ok",
  Icon("star", 300, 230),
  Icon("star", 500, 230),
  TextBox{ name = "score", label = "#" .. GetString("mg_complete_score", tostring(score)), style = "bold",
           size = 30, x = 184, y = 250, w = 432, h = 50 },
  TextBox{ name = "money", label = "#" .. GetString("mg_complete_points", tostring(money + score)),
           x = 184, y = 305, w = 432, h = 60 },
  MenuButton{ name = "ok", label = "button_ok", x = 400, y = 406,
              command = function() OnCompleteButtonOk(); PopState() end },
}
