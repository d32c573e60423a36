-- An instrument's bonus is running: music notes in the palette's party colours float up from it,
-- swaying, for as long as it plays (the instrument's "activeParticles"; the level's performer can use
-- it too).

SetTexture("level/core/common/particles/note.png")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pSway = Allocate(1)
SetNumParticles(24)

pPosition:Init(dLocus + fRange(Vec2(-30, -10), Vec2(30, 10)))
pVelocity:Init(fRange(Vec2(-10, -70), Vec2(10, -45)))
pLife:Init(fRange(1300, 1800))
pSway:Init(fRange(0, 6.28))
pScale:Init(fRange(0.7, 1.0))
-- club_pink, club_cyan, sun, leaf, coral
pColor:Init(fPick(Color(1, 0.31, 0.66, 1), Color(0.25, 0.89, 1, 1), Color(1, 0.85, 0.29, 1),
                  Color(0.36, 0.78, 0.29, 1), Color(1, 0.44, 0.35, 1)))

pAge:Anim(pAge + fAge())
pPosition:Anim(pPosition + fTimeScale(pVelocity + f2dRotation(pSway + pAge * 0.005) * 18))
pUp:Anim(f2dRotation(-1.5708 + f2dRotation(pSway + pAge * 0.004)[1] * 0.35))
pColor:Anim(fAlpha(pColor, fFade(pAge, 0, 200, 1, pLife - 500, 1, 300, 0)))
Anim(fExpire(fLess(pLife, pAge)))

NewParticleGenerator()

function Update(seconds)
  if gActive then
    CreateParticles(ParticlesPerSecond(7, seconds * 1000))
  end
end
