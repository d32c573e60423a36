-- A guest placed well in the pool: a bright splash of drops, a ring of ripples and sparkles on the
-- water. One splash each time it starts playing; it plays out by itself.

SetTexture("fx/textures/droplet.png")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pSize = Allocate(1)
SetNumParticles(40)

pPosition:Init(dLocus + fRange(Vec2(-16, -4), Vec2(16, 4)))
pVelocity:Init(f2dRotation(fRange(-2.5, -0.64)) * fRange(150, 300))
pLife:Init(fRange(520, 760))
pSize:Init(fRange(0.45, 1.0))
-- white, foam and pool_light
pColor:Init(fPick(Color(1, 1, 1, 0.95), Color(0.91, 0.98, 1, 0.95), Color(0.75, 0.96, 1, 0.95)))

pAge:Anim(pAge + fAge())
SetUpGravity(720)
pPosition:Anim(pPosition + fTimeScale(pVelocity))
pUp:Anim(-pVelocity / (fDistance(pVelocity, Vec2(0, 0)) + 0.01))
pScale:Anim(pSize * fFade(pAge, 0.5, 90, 1, pLife - 250, 1, 160, 0.6))
pColor:Anim(fAlpha(pColor, fFade(pAge - (pLife - 160), 0.95, 160, 0)))
Anim(fExpire(fLess(pLife, pAge)))

local splashed = false

function Update(seconds)
  if not gActive then
    splashed = false
  elseif not splashed then
    CreateParticles(26)
    splashed = true
  end
end
