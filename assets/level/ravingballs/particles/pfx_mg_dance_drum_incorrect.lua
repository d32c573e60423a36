-- A drum struck off the beat: a dull grey ring of puffs around the pad. One ring each time it starts
-- playing; it plays out by itself.

SetTexture("level/core/common/particles/puff.png")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pSize = Allocate(1)
SetNumParticles(12)

pPosition:Init(dLocus + f2dRadius(fRange(20, 40)))
pVelocity:Init(f2dRadius(fRange(20, 50)))
pLife:Init(fRange(350, 550))
pSize:Init(fRange(0.4, 0.7))
-- ink_soft, see-through
pColor:Init(Color(0.48, 0.42, 0.58, 0.6))

pAge:Anim(pAge + fAge())
pPosition:Anim(pPosition + fTimeScale(pVelocity))
pScale:Anim(pSize * fFade(pAge, 0.7, pLife, 1.2))
pColor:Anim(fAlpha(pColor, fFade(pAge, 0.6, pLife, 0)))
Anim(fExpire(fLess(pLife, pAge)))

local puffed = false

function Update(seconds)
  if not gActive then
    puffed = false
  elseif not puffed then
    CreateParticles(10)
    puffed = true
  end
end
