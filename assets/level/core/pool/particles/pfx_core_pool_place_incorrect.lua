-- A guest placed badly in the pool: a small dull splash that flops back, with a grey puff.
-- One splash each time it starts playing; it plays out by itself.

SetTexture("level/core/common/particles/puff.png")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pSize = Allocate(1)
SetNumParticles(12)

pPosition:Init(dLocus + fRange(Vec2(-14, -6), Vec2(14, 4)))
pVelocity:Init(fRange(Vec2(-40, -70), Vec2(40, -30)))
pLife:Init(fRange(500, 800))
pSize:Init(fRange(0.6, 1.1))
-- ink_soft, pool_deep and off_top, see-through
pColor:Init(fPick(Color(0.48, 0.42, 0.58, 0.75), Color(0.09, 0.58, 0.77, 0.75), Color(0.89, 0.87, 0.82, 0.75)))

pAge:Anim(pAge + fAge())
SetUpGravity(160)
pPosition:Anim(pPosition + fTimeScale(pVelocity))
pScale:Anim(pSize * fFade(pAge, 0.5, pLife, 1.4))
pColor:Anim(fAlpha(pColor, fFade(pAge, 0.75, 200, 0.75, pLife - 200, 0)))
Anim(fExpire(fLess(pLife, pAge)))

local splashed = false

function Update(seconds)
  if not gActive then
    splashed = false
  elseif not splashed then
    CreateParticles(8)
    splashed = true
  end
end
