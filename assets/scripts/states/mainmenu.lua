-- The main menu: the sunny bay with the club's beach bar, the title, the seagull, the palm and the
-- glints on the sea, the welcome ribbon with the player's name and the menu entries. Escape asks
-- whether to quit. The screen itself writes the welcome line ("txt") and blows the bubbles that
-- follow the mouse.

-- Play: a player is needed first; then the map of the resort.
local function MainMenuPlay()
  if GetCurrentUser() < 0 then
    OpenScreen("scripts/states/stateplayername.lua", { first = true })
  else
    SwapToState({ "scripts/states/statelevelselector.lua" })
  end
end

-- Keyframe index 1 is 16 ms: the seagull glides round the sky in 16 seconds.
local kGlide = { type = "FunctionEase", target = TWEEN_ALL, functionName = "Sine", easingMethod = "easeInOut" }

return {
  type = "StateMainMenu",
  name = "mainmenu",
  sound = "audio/bg/sr_music_dance.ogg",
  cancelButton = "quit",

  KivBitmap{ name = "background", image = "backgrounds/mainmenu", center = { x = 0, y = 0 } },
  KivBitmap{ name = "p3", image = "ui/menu/sparkles", playAnim = "*", transformMatrix = { x = 200, y = 375 } },
  KivBitmap{ name = "p2", image = "ui/menu/palm", playAnim = "*", transformMatrix = { x = 548, y = 478 } },
  KivMovieClip{
    name = "p1",
    repeatCount = 0,
    KivBitmap{ name = "seagull", image = "ui/menu/seagull", playAnim = "*", transformMatrix = { x = 150, y = 70 },
               animation = { keyframes = {
                 { index = 0, x = 0, y = 0, tweens = { kGlide } },
                 { index = 250, x = 130, y = -16, tweens = { kGlide } },
                 { index = 500, x = 260, y = 0, tweens = { kGlide } },
                 { index = 750, x = 130, y = 12, tweens = { kGlide } },
                 { index = 1000, x = 0, y = 0 },
               } } },
  },
  KivBitmap{ name = "logo", image = "ui/menu/logo", transformMatrix = { x = 400, y = 110, scaleX = 0.84, scaleY = 0.84 } },

  -- The welcome ribbon; the screen shows it only while somebody plays.
  KivContainer{ name = "welcome", transformMatrix = { x = 400, y = 226 },
    KivBitmap{ image = "ui/panels/ribbon_teal", transformMatrix = { x = 0, y = 10 } },
    KivText{ name = "txt", font = { kFontBold, 21, kWhite }, flags = kAlignCenter + kAlignMiddle,
             w = 336, h = 52, transformMatrix = { x = -168, y = -26 } },
  },

  MenuButton{ name = "play", kind = "large", label = "menu_play", x = 400, y = 292, command = MainMenuPlay },
  MenuButton{ name = "options", label = "menu_options", x = 400, y = 360,
              command = function() OpenScreen("scripts/states/stateoptions.lua") end },
  MenuButton{ name = "player", label = "menu_player", x = 400, y = 416,
              command = function() OpenScreen("scripts/states/stateplayers.lua") end },
  MenuButton{ name = "credits", label = "menu_credits", x = 400, y = 472,
              command = function() OpenScreen("scripts/states/statecredits.lua") end },
  MenuButton{ name = "quit", label = "menu_quit", x = 400, y = 528,
              command = function() OpenScreen("scripts/states/statequit.lua") end },
}
