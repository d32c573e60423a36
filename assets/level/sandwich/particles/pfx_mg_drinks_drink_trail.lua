-- The trail behind a finished drink on its way to the customer: small sparkles left behind while it
-- plays.

SetTexture("ui/particles/sparkle.png")
SetBlendMode(kBlendNormal)

pAge = Allocate(1)
pLife = Allocate(1)
pSize = Allocate(1)
SetNumParticles(60)

pPosition:Init(dLocus + f2dRadius(fRange(0, 10)))
pLife:Init(fRange(250, 400))
pSize:Init(fRange(0.3, 0.6))
-- white and club_yellow
pColor:Init(fPick(Color(1, 1, 1, 1), Color(1, 0.88, 0.31, 1)))

pAge:Anim(pAge + fAge())
pScale:Anim(pSize * fFade(pAge, 1, pLife, 0))
Anim(fExpire(fLess(pLife, pAge)))

function Update(seconds)
  if gActive then
    CreateParticles(ParticlesPerSecond(60, seconds * 1000))
  end
end
