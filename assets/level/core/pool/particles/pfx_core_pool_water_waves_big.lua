-- A guest swimming or sailing in the pool: wider rings of ripples, closer together, and now and then
-- a few drops thrown up, for as long as it plays.

SetTexture("level/core/common/particles/ripple.png")
SetBlendMode(kBlendNormal)

pAge = Allocate(1)
SetNumParticles(10)

pPosition:Init(dLocus + fRange(Vec2(-6, -2), Vec2(6, 2)))
-- foam
pColor:Init(Color(0.91, 0.98, 1, 0))

pAge:Anim(pAge + fAge())
pScale:Anim(fFade(pAge, 0.6, 1800, 2.0))
pColor:Anim(fAlpha(pColor, fFade(pAge, 0, 200, 0.95, 1600, 0)))
Anim(fExpire(fLess(1800, pAge)))

NewParticleGenerator()

function Update(seconds)
  if gActive then
    CreateParticles(ParticlesPerSecond(2.8, seconds * 1000))
  end
end
