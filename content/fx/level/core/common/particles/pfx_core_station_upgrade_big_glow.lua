-- A station was upgraded: a warm flash of light and two rings of light widening from it (added to
-- the picture's light). One flash each time it starts playing; it plays out by itself.

SetTexture("fx/textures/glow.png")
SetBlendMode(kBlendAdditiveAlpha)

pAge = Allocate(1)
pLife = Allocate(1)
pGrow = Allocate(1)
SetNumParticles(4)

pPosition:Init(dLocus)
pLife:Init(fPick(700, 900))
pGrow:Init(fPick(5, 7))
-- sun_glow
pColor:Init(Color(1, 0.96, 0.72, 0))

pAge:Anim(pAge + fAge())
pScale:Anim(fFade(pAge, 0.5, pLife, pGrow))
pColor:Anim(fAlpha(pColor, fFade(pAge, 0, 100, 0.9, pLife - 100, 0)))
Anim(fExpire(fLess(pLife, pAge)))

local flashed = false

function Update(seconds)
  if not gActive then
    flashed = false
  elseif not flashed then
    CreateParticles(2)
    flashed = true
  end
end
