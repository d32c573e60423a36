-- Money earned (a big payment, a finished order in the drinks mini-game): a fountain of coins with
-- gold glints. One burst each time it starts playing, a short trickle while it plays; it plays out
-- by itself.

SetTexture("level/core/common/particles/coin.png")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pAngle = Allocate(1)
pSpin = Allocate(1)
SetNumParticles(48)

pPosition:Init(dLocus + fRange(Vec2(-14, -8), Vec2(14, 4)))
pVelocity:Init(fRange(Vec2(-120, -380), Vec2(120, -240)))
pLife:Init(fRange(800, 1100))
pAngle:Init(fRange(-0.6, 0.6))
pSpin:Init(fRange(-0.008, 0.008))
pScale:Init(fRange(0.75, 1.1))
pColor:Init(Color(1, 1, 1, 1))

pAge:Anim(pAge + fAge())
SetUpGravity(700)
pPosition:Anim(pPosition + fTimeScale(pVelocity))
pUp:Anim(f2dRotation(-1.5708 + pAngle + pAge * pSpin))
pColor:Anim(fAlpha(pColor, fFade(pAge - (pLife - 220), 1, 220, 0)))
Anim(fExpire(fLess(pLife, pAge)))

NewParticleGenerator()
local burst = false
local trickle = NewTimeout(0.4)

function Update(seconds)
  if not gActive then
    burst = false
    trickle = NewTimeout(0.4)
    return
  end
  if not burst then
    CreateParticles(16)
    burst = true
  end
  if not trickle(seconds) then
    CreateParticles(ParticlesPerSecond(30, seconds * 1000))
  end
end
