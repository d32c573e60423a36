-- A guest during an instrument's money bonus: small coins twinkle up around its head for as long as
-- the bonus runs (a guest's "panicParticles"; put it above the head).

SetTexture("level/core/common/particles/coin.png")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pAngle = Allocate(1)
SetNumParticles(12)

pPosition:Init(dLocus + fRange(Vec2(-22, -6), Vec2(22, 6)))
pVelocity:Init(fRange(Vec2(-6, -40), Vec2(6, -24)))
pLife:Init(fRange(700, 1000))
pAngle:Init(fRange(-0.4, 0.4))
pScale:Init(fRange(0.4, 0.6))
pColor:Init(Color(1, 1, 1, 1))

pAge:Anim(pAge + fAge())
pPosition:Anim(pPosition + fTimeScale(pVelocity))
pUp:Anim(f2dRotation(-1.5708 + pAngle + pAge * 0.004))
pColor:Anim(fAlpha(pColor, fFade(pAge, 0, 150, 1, pLife - 400, 1, 250, 0)))
Anim(fExpire(fLess(pLife, pAge)))

NewParticleGenerator()

function Update(seconds)
  if gActive then
    CreateParticles(ParticlesPerSecond(5, seconds * 1000))
  end
end
