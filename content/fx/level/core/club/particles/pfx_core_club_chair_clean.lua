-- A seat is being cleaned: soap bubbles puff up from it and a few sparkles shine as it comes clean.
-- One puff each time it starts playing, a few more bubbles while it plays; it plays out by itself.

SetTexture("ui/particles/bubble.png")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pSize = Allocate(1)
pSway = Allocate(1)
SetNumParticles(40)

pPosition:Init(dLocus + fRange(Vec2(-34, -12), Vec2(34, 10)))
pVelocity:Init(fRange(Vec2(-20, -80), Vec2(20, -40)))
pLife:Init(fRange(700, 1200))
pSize:Init(fRange(0.35, 0.8))
pSway:Init(fRange(0, 6.28))
pColor:Init(Color(1, 1, 1, 0.95))

pAge:Anim(pAge + fAge())
pPosition:Anim(pPosition + fTimeScale(pVelocity + f2dRotation(pSway + pAge * 0.006) * 12))
pScale:Anim(pSize * fFade(pAge, 0.3, 180, 1, pLife - 300, 1, 120, 1.3))
pColor:Anim(fAlpha(pColor, fFade(pAge - (pLife - 120), 0.95, 120, 0)))
Anim(fExpire(fLess(pLife, pAge)))

NewParticleGenerator()
local puffed = false
local foaming = NewTimeout(0.8)

function Update(seconds)
  if not gActive then
    puffed = false
    foaming = NewTimeout(0.8)
    return
  end
  if not puffed then
    CreateParticles(14)
    puffed = true
  end
  if not foaming(seconds) then
    CreateParticles(ParticlesPerSecond(14, seconds * 1000))
  end
end
