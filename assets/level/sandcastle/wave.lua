-- The wave of the sand-castle game: it rolls over the beach from the left, hides the old castle,
-- leaves the next one standing and runs off to the right. Its frames call the game: the splash
-- sound, the next castle (while the beach is covered) and the ring that can be clicked (when the
-- water has gone). The first child holds the wave picture, then three splash emitters, then the
-- emitters of the building sparkle.

local kCover = 45
local kEnd = 90

SandCastleWave = {
  KivMovieClip{
    name = "waveAnimMC",
    repeatCount = 1,
    commands = {
      [8] = function() PlayWaveSound() end,
      [kCover] = function() BuildNextPuzzle() end,
      [kEnd - 1] = function() ActivatePuzzle() end,
    },
    KivContainer{
      name = "wave",
      transformMatrix = { x = 0, y = -20 },  -- the keyframes move it from here
      animation = { keyframes = {
        { index = 0, x = -1000, tweens = { { type = "FunctionEase", target = TWEEN_ALL, functionName = "Sine", easingMethod = "easeOut" } } },
        { index = kCover, x = -100, tweens = { { type = "FunctionEase", target = TWEEN_ALL, functionName = "Sine", easingMethod = "easeIn" } } },
        { index = kEnd, x = 850 },
      } },
      KivBitmap{ name = "water", image = "level/sandcastle/textures/wave", center = { x = 0, y = 0 } },
      KivParticles{ name = "splash1", path = "fx/pfx_sea_splash.lua", autoPlay = false, transformMatrix = { x = 900, y = 140 } },
      KivParticles{ name = "splash2", path = "fx/pfx_sea_splash.lua", autoPlay = false, transformMatrix = { x = 900, y = 330 } },
      KivParticles{ name = "splash3", path = "fx/pfx_sea_splash.lua", autoPlay = false, transformMatrix = { x = 900, y = 520 } },
      KivParticles{ name = "build", path = "fx/pfx_star_sparkle.lua", autoPlay = false, transformMatrix = { x = 900, y = 330 } },
    },
  },
}
