-- Stars: a ring of gold stars popping out and spinning away (a happy guest leaves a star, a star
-- goal is reached). One ring each time it starts playing; plays out by itself, so Play(-1) with
-- autoDestroy suits it.

SetTexture("fx/textures/star.png")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pSize = Allocate(1)
pAngle = Allocate(1)
pSpin = Allocate(1)
SetNumParticles(32)

-- Seven directions evenly round the circle, each a little off so no two rings look alike.
pAngle:Init(fOpenCycle(0, 6.2832, 7) + fRange(-0.2, 0.2))
pVelocity:Init(f2dRotation(pAngle) * fRange(170, 220) + Vec2(0, -40))
pPosition:Init(dLocus)
pLife:Init(fRange(650, 850))
pSize:Init(fRange(0.6, 0.9))
pSpin:Init(fPick(-0.005, 0.005))

pAge:Anim(pAge + fAge())
pVelocity:Anim(pVelocity * 0.965)
SetUpGravity(60)
pPosition:Anim(pPosition + fTimeScale(pVelocity))
pUp:Anim(f2dRotation(pAngle + pAge * pSpin))
-- Pop in with a small overshoot, hold, shrink away.
pScale:Anim(pSize * fFade(pAge, 0, 110, 1.25, 90, 1, pLife - 380, 1, 180, 0))
pColor:Anim(fAlpha(pColor, fFade(pAge - (pLife - 160), 1, 160, 0)))
Anim(fExpire(fLess(pLife, pAge)))

local ringMade = false

function Update(seconds)
  if not gActive then
    ringMade = false
  elseif not ringMade then
    CreateParticles(7)
    ringMade = true
  end
end
