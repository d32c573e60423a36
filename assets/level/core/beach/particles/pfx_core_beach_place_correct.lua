-- A guest placed well in the sea: a tall fan of spray from the waves (sea foam and the near sea's
-- blue) that rains back down. One splash each time it starts playing; it plays out by itself.

SetTexture("fx/textures/droplet.png")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pSize = Allocate(1)
SetNumParticles(40)

pPosition:Init(dLocus + fRange(Vec2(-16, -4), Vec2(16, 4)))
pVelocity:Init(f2dRotation(fRange(-2.1, -1.04)) * fRange(220, 380))
pLife:Init(fRange(640, 900))
pSize:Init(fRange(0.45, 1.0))
-- white, foam and beach_sea
pColor:Init(fPick(Color(1, 1, 1, 0.95), Color(0.91, 0.98, 1, 0.95), Color(0.15, 0.71, 0.82, 0.95)))

pAge:Anim(pAge + fAge())
SetUpGravity(820)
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
    CreateParticles(34)
    splashed = true
  end
end
