-- A station was upgraded: gold stars burst out in a ring and tumble down, with confetti in the
-- palette's bright colours. One burst each time it starts playing; it plays out by itself.

SetTexture("fx/textures/star.png")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pAngle = Allocate(1)
pSpin = Allocate(1)
pSize = Allocate(1)
SetNumParticles(40)

pPosition:Init(dLocus + f2dRadius(fRange(4, 14)))
pVelocity:Init(f2dRadius(fRange(170, 320)) + Vec2(0, -150))
pLife:Init(fRange(900, 1300))
pAngle:Init(fRange(0, 6.28))
pSpin:Init(fPick(-0.01, 0.01))
pSize:Init(fRange(0.7, 1.3))
-- sun, sun_glow, white
pColor:Init(fPick(Color(1, 0.85, 0.29, 1), Color(1, 0.96, 0.72, 1), Color(1, 1, 1, 1)))

pAge:Anim(pAge + fAge())
pVelocity:Anim(pVelocity * 0.975)
SetUpGravity(360)
pPosition:Anim(pPosition + fTimeScale(pVelocity))
pUp:Anim(f2dRotation(pAngle + pAge * pSpin))
pScale:Anim(pSize * fFade(pAge, 0.2, 120, 1.2, 120, 1, pLife - 400, 1, 160, 0))
Anim(fExpire(fLess(pLife, pAge)))

local burst = false

function Update(seconds)
  if not gActive then
    burst = false
  elseif not burst then
    CreateParticles(28)
    burst = true
  end
end
