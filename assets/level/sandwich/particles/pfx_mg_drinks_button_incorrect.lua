-- A wrong pick on the drink belt: a small grey-pink puff over the button, which is locked a while.
-- One puff each time it starts playing; it plays out by itself.

SetTexture("level/core/common/particles/puff.png")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pSize = Allocate(1)
SetNumParticles(12)

pPosition:Init(dLocus + fRange(Vec2(-16, -10), Vec2(16, 10)))
pVelocity:Init(fRange(Vec2(-40, -70), Vec2(40, -20)))
pLife:Init(fRange(450, 700))
pSize:Init(fRange(0.5, 0.9))
-- coral_dark and ink_soft, see-through
pColor:Init(fPick(Color(0.83, 0.27, 0.23, 0.7), Color(0.48, 0.42, 0.58, 0.7)))

pAge:Anim(pAge + fAge())
pPosition:Anim(pPosition + fTimeScale(pVelocity))
pScale:Anim(pSize * fFade(pAge, 0.6, pLife, 1.3))
pColor:Anim(fAlpha(pColor, fFade(pAge, 0.7, 200, 0.7, pLife - 200, 0)))
Anim(fExpire(fLess(pLife, pAge)))

local puffed = false

function Update(seconds)
  if not gActive then
    puffed = false
  elseif not puffed then
    CreateParticles(8)
    puffed = true
  end
end
