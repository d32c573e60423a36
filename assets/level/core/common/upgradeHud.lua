-- The panel of the upgrade screen between levels: the area's upgrade points, a line about what the
-- pointer is on, and the button that goes on to the objectives (Enter presses it too).

UpgradeHud = {
  SRUpgradeHUD{ name = "upgradeHud", transformMatrix = { x = 0, y = 0 },
    textAnimation = { keyframes = { { index = 0, scaleX = 1, scaleY = 1 }, { index = 4, scaleX = 1.3, scaleY = 1.3 },
                                    { index = 8, scaleX = 1, scaleY = 1 } } },
    KivBitmap{ image = "ui/panels/ribbon_teal", transformMatrix = { x = 400, y = 40 } },
    KivText{ name = "title", label = "upgrade_title", font = { kFontBold, 24, kWhite },
             flags = kAlignCenter + kAlignMiddle, w = 300, h = 40, transformMatrix = { x = 250, y = 10 } },
    Icon("star", 560, 34),
    KivText{ name = "upgradePointsText", label = "#0", font = { kFontBold, 24, kWhite },
             flags = kAlignMiddle, w = 120, h = 40, transformMatrix = { x = 590, y = 14 } },
    KivText{ name = "rollOverText", label = "upgrade_hint", font = { kFontBold, 17, kWhite },
             flags = kAlignCenter + kAlignMiddle, w = 600, h = 30, transformMatrix = { x = 100, y = 70 } },
    MenuButton{ name = "continueButton", label = "button_continue", x = 690, y = 560,
            command = function() if ContinuePlaying ~= nil then ContinuePlaying() end end },
  },
}
