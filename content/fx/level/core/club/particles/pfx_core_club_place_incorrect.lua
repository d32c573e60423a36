-- A dancer placed badly on the dance floor: a soft grey puff that sags and fades (kind, not harsh).
-- One puff each time it starts playing; it plays out by itself.

SetTexture("level/core/common/particles/puff.png")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pSize = Allocate(1)
SetNumParticles(12)

pPosition:Init(dLocus + fRange(Vec2(-18, -10), Vec2(18, 6)))
pVelocity:Init(f2dRadius(fRange(20, 60)) + Vec2(0, -20))
pLife:Init(fRange(600, 900))
pSize:Init(fRange(0.8, 1.4))
-- ink_soft and off_top
pColor:Init(fPick(Color(0.48, 0.42, 0.58, 0.85), Color(0.89, 0.87, 0.82, 0.85)))

pAge:Anim(pAge + fAge())
pVelocity:Anim(pVelocity * 0.92)
SetUpGravity(40)
pPosition:Anim(pPosition + fTimeScale(pVelocity))
pScale:Anim(pSize * fFade(pAge, 0.4, 200, 1, pLife - 200, 1.5))
pColor:Anim(fAlpha(pColor, fFade(pAge, 0.85, 250, 0.85, pLife - 250, 0)))
Anim(fExpire(fLess(pLife, pAge)))

local puffed = false

function Update(seconds)
  if not gActive then
    puffed = false
  elseif not puffed then
    CreateParticles(8)
    puffed = true
  end
end
