-- The level map: a warm glow pulsing out from the chosen area, rings of light widening and fading,
-- for as long as it plays (the map starts it without limit at the camera target).

SetTexture("fx/textures/ring.png")
SetBlendMode(kBlendAdditiveAlpha)

pAge = Allocate(1)
SetNumParticles(12)

pPosition:Init(dLocus)
-- sun_glow, turning to sun as the ring widens
pColor:Init(Color(1, 0.96, 0.72, 0))

pAge:Anim(pAge + fAge())
pScale:Anim(fFade(pAge, 0.35, 1300, 2.1))
pColor:Anim(fFade(pAge, Color(1, 0.96, 0.72, 0), 150, Color(1, 0.96, 0.72, 0.95), 1150, Color(1, 0.85, 0.29, 0)))
Anim(fExpire(fLess(1300, pAge)))

NewParticleGenerator()

function Update(seconds)
  if gActive then
    CreateParticles(ParticlesPerSecond(2.2, seconds * 1000))
  end
end
