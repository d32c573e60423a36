-- Main menu: soap bubbles trailing the mouse.
--
-- How the menu screen drives it: the screen keeps one KivParticles emitter built from this file
-- (autoPlay = false). On every mouse move it places the emitter at the mouse position (x multiplied
-- by the root container's horizontal scale, so the trail stays under the pointer on wide screens)
-- and calls Play(-1) unless the emitter is already playing; once the mouse has rested for a moment
-- it calls Stop(). Bubbles start where the emitter is at the moment they are made, so moving the
-- emitter draws the trail; the ones already out float on, and the emitter finishes by itself when
-- the last one has popped.

SetTexture("ui/particles/bubble.png")
SetBlendMode(kBlendNormal)

RequireVelocity()
pAge = Allocate(1)
pLife = Allocate(1)
pSize = Allocate(1)
pPhase = Allocate(1)
SetNumParticles(160)

pPosition:Init(dLocus + f2dRadius(fRange(0, 8)))
pVelocity:Init(fRange(Vec2(-22, -95), Vec2(22, -45)))
pLife:Init(fRange(1200, 2000))
pSize:Init(fPick(0.45, 0.6, 0.75, 0.9))
pPhase:Init(fRange(0, 6.28))
pScale:Init(0)
pColor:Init(Color(1, 1, 1, 0.9))

pAge:Anim(pAge + fAge())
-- Rising, with a small circling wobble.
pPosition:Anim(pPosition + fTimeScale(pVelocity + f2dRotation(pPhase + pAge * 0.006) * 16))
-- Blown up quickly, a little bigger just before they pop.
pScale:Anim(pSize * fFade(pAge, 0.25, 160, 1, pLife - 260, 1.15))
pColor:Anim(fAlpha(pColor, fFade(pAge - (pLife - 300), 0.9, 300, 0)))
Anim(fExpire(fLess(pLife, pAge)))

NewParticleGenerator()

function Update(seconds)
  if gActive then
    CreateParticles(ParticlesPerSecond(34, seconds * 1000))
  end
end
