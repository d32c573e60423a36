-- A dancer placed well on the dance floor: neon sparkles burst out in a ring and twinkle down.
-- One burst each time it starts playing; it plays out by itself.

SetTexture("ui/particles/sparkle.png")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pSize = Allocate(1)
pAngle = Allocate(1)
SetNumParticles(32)

pPosition:Init(dLocus + f2dRadius(fRange(4, 10)))
pVelocity:Init(f2dRadius(fRange(120, 220)) * 1 + Vec2(0, -60))
pLife:Init(fRange(550, 850))
pSize:Init(fRange(0.5, 1.0))
pAngle:Init(fRange(-0.4, 0.4))
-- club_pink, club_cyan, club_yellow, white
pColor:Init(fPick(Color(1, 0.31, 0.66, 1), Color(0.25, 0.89, 1, 1), Color(1, 0.88, 0.31, 1), Color(1, 1, 1, 1)))

pAge:Anim(pAge + fAge())
pVelocity:Anim(pVelocity * 0.94)
SetUpGravity(120)
pPosition:Anim(pPosition + fTimeScale(pVelocity))
pUp:Anim(f2dRotation(pAngle + pAge * 0.004))
pScale:Anim(pSize * fFade(pAge, 0.3, 120, 1.2, pLife - 250, 0.9, 130, 0))
Anim(fExpire(fLess(pLife, pAge)))

local burst = false

function Update(seconds)
  if not gActive then
    burst = false
  elseif not burst then
    CreateParticles(22)
    burst = true
  end
end
