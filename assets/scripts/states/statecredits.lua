-- The credits over the main menu: one card after another (who made the game, the tools and
-- libraries it stands on, the fonts and their licences), each fading in, staying and fading out;
-- after the last card the first comes again. Back (or Escape) returns.

-- A card: its heading and its text, from the string table.
local function Card(head, text)
  return "<font face=\"" .. kFontBold .. "\" size=\"24\" color=\"#3B2753\">" .. GetString(head) ..
         "</font><br pad=\"10\"><font color=\"#5A4A74\">" .. GetString(text) .. "</font>"
end

local kCards = {
  Card("credits_team_head", "credits_team"),
  Card("credits_tools_head", "credits_tools"),
  Card("credits_engine_head", "credits_engine"),
  Card("credits_images_head", "credits_images"),
  Card("credits_sound_head", "credits_sound"),
  Card("credits_dejavu_head", "credits_dejavu"),
  Card("credits_liberation_head", "credits_liberation"),
  Card("credits_thanks_head", "credits_thanks"),
}

-- A card fades in (0.4 s), stays (4.5 s) and fades out (0.4 s); then the screen shows the next.
-- Keyframe index 1 is 16 ms.
local kEaseOut = { type = "FunctionEase", target = TWEEN_ALL, functionName = "Quad", easingMethod = "easeOut" }
local kEaseIn = { type = "FunctionEase", target = TWEEN_ALL, functionName = "Quad", easingMethod = "easeIn" }
local kCardEnd = 331

return DialogScreen{
  type = "StateCredits",
  name = "credits",
  panel = "large",
  title = "credits_title",
  credits = kCards,
  defaultButton = "back",
  cancelButton = "back",
  KivBitmap{ name = "logo", image = "ui/menu/logo", transformMatrix = { x = 400, y = 186, scaleX = 0.4, scaleY = 0.4 } },
  Icon("star", 250, 190),
  Icon("star", 550, 190),
  KivMovieClip{
    name = "creditCard",
    autoPlay = false,
    repeatCount = 1,
    commands = { [kCardEnd - 1] = function() NextCredit() end },
    KivText{ name = "creditText", font = { kFontRegular, 17, kInk }, flags = kAlignCenter + kAlignMiddle,
             w = 500, h = 170, transformMatrix = { x = 150, y = 242 },
             animation = { keyframes = {
               { index = 0, alpha = 0, y = 12, tweens = { kEaseOut } },
               { index = 25, alpha = 1, y = 0 },
               { index = 306, alpha = 1, y = 0, tweens = { kEaseIn } },
               { index = kCardEnd, alpha = 0, y = -12 },
             } } },
  },
  MenuButton{ name = "back", kind = "medium_teal", label = "button_back", x = 400, y = 458,
              command = function() PopState() end },
}
