-- The staff hurry while an instrument's bonus runs: little dust puffs and bright streaks kick up at
-- their feet whenever they walk (an employee's "panicParticles"; put it at the feet).

SetTexture("level/core/common/particles/puff.png")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pSize = Allocate(1)
SetNumParticles(24)

pPosition:Init(dLocus + fRange(Vec2(-14, -4), Vec2(14, 2)))
pVelocity:Init(fRange(Vec2(-30, -30), Vec2(30, -10)))
pLife:Init(fRange(350, 550))
pSize:Init(fRange(0.45, 0.8))
-- white and sun_glow, a little see-through
pColor:Init(fPick(Color(1, 1, 1, 0.8), Color(1, 0.96, 0.72, 0.8)))

pAge:Anim(pAge + fAge())
pVelocity:Anim(pVelocity * 0.95)
pPosition:Anim(pPosition + fTimeScale(pVelocity))
pScale:Anim(pSize * fFade(pAge, 0.5, pLife, 1.4))
pColor:Anim(fAlpha(pColor, fFade(pAge, 0.8, pLife, 0)))
Anim(fExpire(fLess(pLife, pAge)))

NewParticleGenerator()

function Update(seconds)
  if gActive then
    CreateParticles(ParticlesPerSecond(22, seconds * 1000))
  end
end
