-- A right pick in a mini-game (a castle piece set in its place, an ingredient into the blender):
-- a burst of golden sparkles that jump up from the spot. One burst each time it starts playing.

SetTexture("ui/particles/sparkle.png")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pSize = Allocate(1)
SetNumParticles(20)

pPosition:Init(dLocus + f2dRadius(fRange(2, 10)))
pVelocity:Init(f2dRadius(fRange(110, 190)) + Vec2(0, -70))
pLife:Init(fRange(420, 620))
pSize:Init(fRange(0.5, 0.9))
-- white, sun and sun_glow
pColor:Init(fPick(Color(1, 1, 1, 1), Color(1, 0.85, 0.29, 1), Color(1, 0.96, 0.72, 1)))

pAge:Anim(pAge + fAge())
pVelocity:Anim(pVelocity * 0.92)
SetUpGravity(120)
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
