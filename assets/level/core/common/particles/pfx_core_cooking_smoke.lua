-- A cooking station at work (its "workingParticles"): warm smoke curling up from the oven's chimney or
-- the grill, for as long as it plays.

SetTexture("level/core/common/particles/puff.png")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pSize = Allocate(1)
pSway = Allocate(1)
SetNumParticles(30)

pPosition:Init(dLocus + fRange(Vec2(-4, -2), Vec2(4, 2)))
pVelocity:Init(fRange(Vec2(-6, -55), Vec2(6, -35)))
pLife:Init(fRange(1100, 1500))
pSize:Init(fRange(0.7, 1.0))
pSway:Init(fRange(0, 6.28))
-- off_top, white, sun_glow
pColor:Init(fPick(Color(0.89, 0.87, 0.82, 0.75), Color(1, 1, 1, 0.7), Color(1, 0.96, 0.72, 0.7)))

pAge:Anim(pAge + fAge())
pPosition:Anim(pPosition + fTimeScale(pVelocity + f2dRotation(pSway + pAge * 0.004) * 10))
pScale:Anim(pSize * fFade(pAge, 0.4, pLife, 1.8))
pColor:Anim(fAlpha(pColor, fFade(pAge, 0, 200, 0.75, pLife - 200, 0)))
Anim(fExpire(fLess(pLife, pAge)))

NewParticleGenerator()

function Update(seconds)
  if gActive then
    CreateParticles(ParticlesPerSecond(12, seconds * 1000))
  end
end
