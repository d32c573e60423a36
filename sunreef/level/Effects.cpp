/*
 * Starts one-shot particle effects: each is loaded from a script, placed in a parent, set to
 * delete itself and played. It also plays a named level sound once.
 */
#include "sunreef/level/Effects.h"

#include "kiv/core/display/DisplayObjectContainer.h"
#include "engine/sound/Sound.h"
#include "kiv/core/display/Particles.h"

namespace KIV::Sunreef {

Core::Particles* PlayEffect(Core::DisplayObjectContainer& parent, const std::string& path, Lanternkit::TPoint position,
                            int ms) {
  auto* effect = new Core::Particles();
  // On a failed load the effect was never attached, so it is freed here.
  if (!effect->Load(path, true)) {
    delete effect;
    return nullptr;
  }
  effect->SetPosition(position);
  effect->SetAutoDestroy(true);
  parent.AddChild(effect, false);
  effect->Play(ms);
  return effect;
}

void PlayLevelSound(const std::string& name) {
  if (auto sound = Lanternkit::TSound::Get(name)) sound->Play(false);
}

}  // namespace KIV::Sunreef
