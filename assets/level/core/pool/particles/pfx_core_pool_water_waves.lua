-- A guest playing in the pool: rings of ripples widen gently around it for as long as it plays.

SetTexture("level/core/common/particles/ripple.png")
SetBlendMode(kBlendNormal)

pAge = Allocate(1)
SetNumParticles(6)

pPosition:Init(dLocus + fRange(Vec2(-3, -1), Vec2(3, 1)))
-- foam
pColor:Init(Color(0.91, 0.98, 1, 0))

pAge:Anim(pAge + fAge())
pScale:Anim(fFade(pAge, 0.45, 1600, 1.25))
pColor:Anim(fAlpha(pColor, fFade(pAge, 0, 200, 0.9, 1400, 0)))
Anim(fExpire(fLess(1600, pAge)))

NewParticleGenerator()

function Update(seconds)
  if gActive then
    CreateParticles(ParticlesPerSecond(1.6, seconds * 1000))
  end
end
