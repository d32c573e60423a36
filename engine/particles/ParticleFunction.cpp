/*
 * Supplies the default block evaluation, which declines every block as diverged.
 */
#include "engine/particles/ParticleFunction.h"

#include "engine/particles/ParticleLanes.h"

namespace Lanternkit {

TLaneResult TParticleFunction::EvaluateLanes(TParticleLanes&, TParticleLaneStack&) { return TLaneResult::kDiverged; }

}  // namespace Lanternkit
