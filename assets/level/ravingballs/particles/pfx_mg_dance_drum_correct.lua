-- A drum hit on the beat: a burst of stars and sparkles jumps up from the pad. One burst each time it
-- starts playing; it plays out by itself.

SetTexture("fx/textures/star.png")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pSize = Allocate(1)
SetNumParticles(20)

pPosition:Init(dLocus + f2dRadius(fRange(10, 30)))
pVelocity:Init(f2dRadius(fRange(60, 140)) + Vec2(0, -160))
pLife:Init(fRange(400, 600))
pSize:Init(fRange(0.3, 0.55))
-- sun, white and club_cyan
pColor:Init(fPick(Color(1, 0.85, 0.29, 1), Color(1, 1, 1, 1), Color(0.25, 0.89, 1, 1)))

pAge:Anim(pAge + fAge())
pVelocity:Anim(pVelocity * 0.94)
pPosition:Anim(pPosition + fTimeScale(pVelocity))
pScale:Anim(pSize * fFade(pAge, 1, pLife, 0))
Anim(fExpire(fLess(pLife, pAge)))

local popped = false

function Update(seconds)
  if not gActive then
    popped = false
  elseif not popped then
    CreateParticles(14)
    popped = true
  end
end
