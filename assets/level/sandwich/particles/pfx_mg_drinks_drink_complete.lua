-- A drink is ready: a ring of neon stars pops out of the blender. One ring each time it starts
-- playing; it plays out by itself.

SetTexture("fx/textures/star.png")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pSize = Allocate(1)
SetNumParticles(24)

pPosition:Init(dLocus + f2dRadius(fRange(4, 12)))
pVelocity:Init(f2dRadius(fRange(120, 220)))
pLife:Init(fRange(500, 750))
pSize:Init(fRange(0.35, 0.6))
-- club_pink, club_cyan and club_yellow
pColor:Init(fPick(Color(1, 0.31, 0.66, 1), Color(0.25, 0.89, 1, 1), Color(1, 0.88, 0.31, 1)))

pAge:Anim(pAge + fAge())
pVelocity:Anim(pVelocity * 0.93)
pPosition:Anim(pPosition + fTimeScale(pVelocity))
pScale:Anim(pSize * fFade(pAge, 1, pLife, 0))
Anim(fExpire(fLess(pLife, pAge)))

local popped = false

function Update(seconds)
  if not gActive then
    popped = false
  elseif not popped then
    CreateParticles(18)
    popped = true
  end
end
