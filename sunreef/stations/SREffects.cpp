/*
 * Both entry points first check the particle script against the filesystem, using a cache of paths
 * already found missing. They then create a Particles child at the point, driven by the given
 * clock. A burst is set to auto-destroy and played for kEffectBurstMs, while an attached emitter
 * is returned unstarted.
 */
#include "sunreef/stations/SREffects.h"

#include <set>

#include "engine/assets/FileSystem.h"
#include "engine/core/Log.h"
#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/core/display/Particles.h"

namespace KIV::Sunreef {

namespace {

// Each missing effect is logged once: stations ask for theirs on every click.
bool EffectExists(const std::string& path) {
  if (path.empty()) return false;
  // A path once recorded here stays missing for the rest of the run, even if the file appears
  // later; found paths are checked on disk on each call.
  static std::set<std::string> missing;
  if (missing.count(path)) return false;
  if (Lanternkit::FileExists(path)) return true;
  missing.insert(path);
  Lanternkit::LogPrintf("Effect not found: %s", path.c_str());
  return false;
}

Core::Particles* MakeEmitter(Core::DisplayObjectContainer& parent, const std::string& path, Lanternkit::TPoint at,
                             Lanternkit::TClock* clock) {
  auto* emitter = new Core::Particles();
  emitter->SetPosition(at);
  // If the parent refuses the child, the emitter is deleted here and null is returned.
  if (!parent.AddChild(emitter, false)) {
    delete emitter;
    return nullptr;
  }
  emitter->SetClock(clock);
  emitter->Load(path, false);
  return emitter;
}

}  // namespace

Core::Particles* SpawnEffect(Core::DisplayObjectContainer* layer, const std::string& path, Lanternkit::TPoint at,
                             Lanternkit::TClock* clock) {
  if (!layer || !EffectExists(path)) return nullptr;
  Core::Particles* burst = MakeEmitter(*layer, path, at, clock);
  if (!burst) return nullptr;
  // Auto-destroy lets the caller drop the returned pointer; the burst removes itself after
  // playing.
  burst->SetAutoDestroy(true);
  burst->Play(kEffectBurstMs);
  return burst;
}

Core::Particles* AttachEmitter(Core::DisplayObjectContainer& owner, const std::string& path, Lanternkit::TPoint at,
                               Lanternkit::TClock* clock) {
  // Unlike SpawnEffect, nothing is played, so the owner decides when it emits.
  if (!EffectExists(path)) return nullptr;
  return MakeEmitter(owner, path, at, clock);
}

}  // namespace KIV::Sunreef
