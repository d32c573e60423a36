-- The sea: a big splash of spray when a guest is dropped into the waves at the beach, wider and
-- higher than the pool's. One splash each time it starts playing; it plays out by itself.

SetTexture("fx/textures/droplet.png")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pSize = Allocate(1)
SetNumParticles(96)

pPosition:Init(dLocus + fRange(Vec2(-30, -6), Vec2(30, 6)))
pVelocity:Init(f2dRotation(fRange(-2.45, -0.7)) * fRange(170, 390))
pLife:Init(fRange(600, 900))
pSize:Init(fRange(0.5, 1.25))
-- white, foam and sky_low
pColor:Init(fPick(Color(1, 1, 1, 0.95), Color(0.91, 0.98, 1, 0.95), Color(0.77, 0.95, 1, 0.95)))

pAge:Anim(pAge + fAge())
pVelocity:Anim(pVelocity * 0.995)
SetUpGravity(680)
pPosition:Anim(pPosition + fTimeScale(pVelocity))
pUp:Anim(-pVelocity / (fDistance(pVelocity, Vec2(0, 0)) + 0.01))
pScale:Anim(pSize * fFade(pAge, 0.5, 110, 1, pLife - 280, 1, 170, 0.6))
pColor:Anim(fAlpha(pColor, fFade(pAge - (pLife - 170), 0.95, 170, 0)))
Anim(fExpire(fLess(pLife, pAge)))

local splashed = false

function Update(seconds)
  if not gActive then
    splashed = false
  elseif not splashed then
    CreateParticles(46)
    splashed = true
  end
end
