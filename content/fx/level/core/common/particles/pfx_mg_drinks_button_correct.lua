-- A click that gave work to the staff (a station, the garbage can): a ring pops out and a few sparkles
-- jump from where it was clicked. One pop each time it starts playing; it plays out by itself.

SetTexture("ui/particles/sparkle.png")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pSize = Allocate(1)
SetNumParticles(12)

pPosition:Init(dLocus + f2dRadius(fRange(2, 8)))
pVelocity:Init(f2dRadius(fRange(90, 150)) + Vec2(0, -40))
pLife:Init(fRange(380, 520))
pSize:Init(fRange(0.45, 0.75))
-- white, sun_glow, btn2_top
pColor:Init(fPick(Color(1, 1, 1, 1), Color(1, 0.96, 0.72, 1), Color(0.37, 0.86, 0.82, 1)))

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
    CreateParticles(8)
    popped = true
  end
end
