-- A guest pays: a handful of coins hop up from the guest and drop away, with a few gold glints.
-- One hop each time it starts playing; it plays out by itself.

SetTexture("level/core/common/particles/coin.png")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pAngle = Allocate(1)
pSpin = Allocate(1)
SetNumParticles(16)

pPosition:Init(dLocus + fRange(Vec2(-10, -6), Vec2(10, 2)))
pVelocity:Init(fRange(Vec2(-70, -260), Vec2(70, -190)))
pLife:Init(fRange(620, 820))
pAngle:Init(fRange(-0.5, 0.5))
pSpin:Init(fRange(-0.006, 0.006))
pScale:Init(fRange(0.65, 0.9))
pColor:Init(Color(1, 1, 1, 1))

pAge:Anim(pAge + fAge())
SetUpGravity(620)
pPosition:Anim(pPosition + fTimeScale(pVelocity))
pUp:Anim(f2dRotation(-1.5708 + pAngle + pAge * pSpin))
pColor:Anim(fAlpha(pColor, fFade(pAge - (pLife - 180), 1, 180, 0)))
Anim(fExpire(fLess(pLife, pAge)))

local hopped = false

function Update(seconds)
  if not gActive then
    hopped = false
  elseif not hopped then
    CreateParticles(6)
    hopped = true
  end
end
