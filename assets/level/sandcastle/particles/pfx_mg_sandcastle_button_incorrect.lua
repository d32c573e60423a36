-- A wrong piece on the sand castle: a puff of dull sand that crumbles down from the spot.
-- One puff each time it starts playing; it plays out by itself.

SetTexture("level/core/common/particles/puff.png")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pSize = Allocate(1)
SetNumParticles(16)

pPosition:Init(dLocus + fRange(Vec2(-18, -10), Vec2(18, 10)))
pVelocity:Init(fRange(Vec2(-60, -80), Vec2(60, -20)))
pLife:Init(fRange(500, 800))
pSize:Init(fRange(0.5, 1.0))
-- beach_wet, sand_shade and ink_soft, see-through
pColor:Init(fPick(Color(0.89, 0.70, 0.42, 0.8), Color(0.91, 0.73, 0.42, 0.8), Color(0.48, 0.42, 0.58, 0.7)))

pAge:Anim(pAge + fAge())
SetUpGravity(260)
pPosition:Anim(pPosition + fTimeScale(pVelocity))
pScale:Anim(pSize * fFade(pAge, 0.6, pLife, 1.3))
pColor:Anim(fAlpha(pColor, fFade(pAge, 0.8, 200, 0.8, pLife - 200, 0)))
Anim(fExpire(fLess(pLife, pAge)))

local puffed = false

function Update(seconds)
  if not gActive then
    puffed = false
  elseif not puffed then
    CreateParticles(12)
    puffed = true
  end
end
