-- A station was upgraded: white and gold sparkles rising all around it for a moment after the burst.
-- Plays for about a second each time it starts; it plays out by itself.

SetTexture("ui/particles/sparkle.png")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pSize = Allocate(1)
pAngle = Allocate(1)
SetNumParticles(48)

pPosition:Init(dLocus + fRange(Vec2(-60, -60), Vec2(60, 20)))
pVelocity:Init(fRange(Vec2(-12, -70), Vec2(12, -35)))
pLife:Init(fRange(600, 1000))
pSize:Init(fRange(0.4, 0.9))
pAngle:Init(fRange(-0.3, 0.3))
-- white, sun_glow, sun
pColor:Init(fPick(Color(1, 1, 1, 1), Color(1, 0.96, 0.72, 1), Color(1, 0.85, 0.29, 1)))

pAge:Anim(pAge + fAge())
pPosition:Anim(pPosition + fTimeScale(pVelocity))
pUp:Anim(f2dRotation(pAngle))
pScale:Anim(pSize * fFade(pAge, 0, 200, 1.2, pLife - 350, 0.9, 150, 0))
Anim(fExpire(fLess(pLife, pAge)))

NewParticleGenerator()
local sparkling = NewTimeout(1.0)

function Update(seconds)
  if not gActive then
    sparkling = NewTimeout(1.0)
    return
  end
  if not sparkling(seconds) then
    CreateParticles(ParticlesPerSecond(36, seconds * 1000))
  end
end
