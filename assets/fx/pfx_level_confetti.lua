-- A won level: paper confetti in the palette's bright colours, thrown from the emitter (put it at
-- the top centre of the screen) and fluttering down over the whole picture. A big throw when it
-- starts playing, then a steady fall while it plays; play it for a few seconds (playTime 2500).

SetTexture("fx/textures/confetti.xml")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pAngle = Allocate(1)
pSpin = Allocate(1)
pTumble = Allocate(1)
pFlutter = Allocate(1)
SetNumParticles(420)

pPosition:Init(dLocus + fRange(Vec2(-420, -30), Vec2(420, 10)))
pVelocity:Init(fRange(Vec2(-70, -60), Vec2(70, 90)))
pAngle:Init(fRange(0, 6.28))
pSpin:Init(fRange(-0.006, 0.006))
pTumble:Init(fRange(0.008, 0.016))
pFlutter:Init(fRange(0, 6.28))
pScale:Init(fRange(1.05, 1.5))
-- coral, sun, leaf, btn2_top, club_pink, club_cyan, white
pColor:Init(fPick(Color(1, 0.44, 0.35, 1), Color(1, 0.85, 0.29, 1), Color(0.36, 0.78, 0.29, 1),
                  Color(0.37, 0.86, 0.82, 1), Color(1, 0.31, 0.66, 1), Color(0.25, 0.89, 1, 1),
                  Color(1, 1, 1, 1)))

pAge:Anim(pAge + fAge())
-- Air drag keeps the fall gentle; the flutter swings each piece from side to side.
pVelocity:Anim(pVelocity * 0.988)
SetUpGravity(230)
pPosition:Anim(pPosition + fTimeScale(pVelocity + f2dRotation(pFlutter + pAge * 0.004) * 45))
pUp:Anim(f2dRotation(pAngle + pAge * pSpin))
-- Tumbling: the strip turns from flat to edge-on and back (frames 0 to 3 of the sheet).
pFrame:Anim(f2dRotation(pAge * pTumble)[1] * 1.99 + 1.99)
pColor:Anim(fAlpha(pColor, fFade(pAge, 1, 5200, 1, 600, 0)))
Anim(fExpire(fLess(5800, pAge)))
Anim(fExpire(fLess(720, pPosition[2] - dLocus[2])))

NewParticleGenerator()
local thrown = false

function Update(seconds)
  if not gActive then
    thrown = false
    return
  end
  if not thrown then
    CreateParticles(110)
    thrown = true
  end
  CreateParticles(ParticlesPerSecond(45, seconds * 1000))
end
