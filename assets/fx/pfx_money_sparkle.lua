-- Money: gold glints bursting out where cash is earned (a guest pays, a tip lands, the money total
-- on the HUD grows). A burst when it starts playing, then a light trickle while it plays; play it for
-- a moment (playTime 200-400) or until stopped.

SetTexture("ui/particles/sparkle.png")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pSize = Allocate(1)
pAngle = Allocate(1)
pSpin = Allocate(1)
SetNumParticles(96)

pPosition:Init(dLocus + f2dRadius(fRange(0, 6)))
pVelocity:Init(f2dRadius(fRange(80, 190)) + Vec2(0, -70))
pLife:Init(fRange(450, 800))
pSize:Init(fRange(0.45, 1.0))
pAngle:Init(fRange(0, 6.28))
pSpin:Init(fPick(-0.006, 0.006))
-- sun, sun_glow and white
pColor:Init(fPick(Color(1, 0.85, 0.29, 1), Color(1, 0.96, 0.72, 1), Color(1, 1, 1, 1)))

pAge:Anim(pAge + fAge())
pVelocity:Anim(pVelocity * 0.97)
SetUpGravity(90)
pPosition:Anim(pPosition + fTimeScale(pVelocity))
pUp:Anim(f2dRotation(pAngle + pAge * pSpin))
-- A quick flash up to full size, then shrinking to nothing.
pScale:Anim(pSize * fFade(pAge, 0.2, 80, 1.15, 60, 1, pLife - 140, 0))
Anim(fExpire(fLess(pLife, pAge)))

NewParticleGenerator()
local burstMade = false

function Update(seconds)
  if not gActive then
    burstMade = false
    return
  end
  if not burstMade then
    CreateParticles(18)
    burstMade = true
  end
  CreateParticles(ParticlesPerSecond(24, seconds * 1000))
end
