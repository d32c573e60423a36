-- The level's objectives before play, and its results after: one line per goal (with how it went
-- on the results), then the money, time, stars and score. Parameters: the results text of the
-- level (showResults, gameWon, money, time, targetScore, parTime, parTimeString, timeString,
-- targetStars, stars, extraMoney, score, level, customers).
local p = gStateParams or {}
-- Parameters come as texts from the level and may come as values from a script.
local function IsTrue(value) return value == true or value == "true" end
local results = IsTrue(p.showResults)
local won = IsTrue(p.gameWon)
local level = tonumber(p.level) or 1

-- Before play the title names the level ("Level 3"); the results say how it went.
local title, titleText = nil, GetString("objectives_title", tostring(level))
if results then
  title, titleText = won and "results_title_won" or "results_title_lost", nil
end

local parts = {}
local goalCount = 0
if GetGoalCount ~= nil then
  goalCount = GetGoalCount()
end
local top = 150
if not results then
  table.insert(parts, TextBox{ name = "intro", label = "objectives_intro", x = 160, y = top, w = 480, h = 30, style = "bold" })
end
for i = 1, math.min(goalCount, 6) do
  table.insert(parts, GoalLine{
    name = "goal" .. i, goal = i, showResults = results,
    textFont = { kFontRegular, 16, kInk }, resultsFont = { kFontBold, 16, kInk },
    completeColor = { 0.18, 0.56, 0.24, 1 }, loosingCompleteColor = kCoralDark, resultsWidth = 56, textWidth = 380,
    normalBullet = "level/core/common/textures/goal_bullet",
    optionalBullet = "level/core/common/textures/goal_bullet_optional",
    loosingConditionBullet = "level/core/common/textures/goal_bullet_losing",
    completeTexture = "level/core/common/textures/goal_complete",
    incompleteTexture = "level/core/common/textures/goal_incomplete",
    transformMatrix = { x = 140, y = top + 10 + i * 34 } })
end

local function Fact(label, value, y)
  table.insert(parts, TextBox{ label = label, x = 190, y = y, w = 200, h = 28, style = "bold",
                               flags = kAlignMiddle })
  table.insert(parts, TextBox{ label = "#" .. tostring(value), x = 410, y = y, w = 200, h = 28, style = "bold",
                               flags = 2 + kAlignMiddle })
end

if results then
  Fact("results_money", tostring(p.money or 0) .. " / " .. tostring(p.targetScore or 0), 392)
  Fact("results_time", tostring(p.timeString or "00:00"), 418)
  Fact("results_stars", tostring(p.stars or 0) .. " / " .. tostring(p.targetStars or 0), 444)
  Fact("results_score", tostring(p.score or 0), 470)
else
  table.insert(parts, TextBox{ label = "objectives_optional", x = 160, y = 420, w = 480, h = 40, style = "small" })
end

local buttons = {}
if not results then
  table.insert(parts, MenuButton{ name = "ok", label = "button_start", x = 400, y = 530,
                              command = function() PopState(); OnObjectivesButtonOk() end })
elseif won then
  -- Every fifth level is followed by the area's mini-game.
  local goOn = (math.mod(level, 5) == 0)
  table.insert(parts, MenuButton{ name = "ok", label = "button_continue", x = 400, y = 530,
                              command = function()
                                PopState()
                                if goOn then ContinueAfterResults() else OnObjectivesButtonOk() end
                              end })
else
  table.insert(parts, MenuButton{ name = "retry", kind = "medium", label = "button_retry", x = 290, y = 530,
                              command = function() PopState(); RestartLevel() end })
  table.insert(parts, MenuButton{ name = "ok", kind = "medium_teal", label = "button_map", x = 510, y = 530,
                              command = function() PopState(); OnObjectivesButtonOk() end })
end

local screen = DialogScreen{
  name = results and "results" or "objectives",
  panel = "large",
  title = title,
  titleText = titleText,
  defaultButton = "ok",
}
for _, part in ipairs(parts) do
  table.insert(screen, part)
end
return screen
