// SoundHandler: plays short sounds by name for a display object (button clicks, hovers, effects)
// without overlapping itself: a new sound started with stopOthers ends the handler's earlier ones.
//
// A name is looked up first among the sounds the game has loaded for the current screen (through the
// hook the game installs, which also applies its sound aliases), then as a file of that name, loaded
// once into the handler's own cache in the effects group.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kiv/core/display/SoundGroups.h"

namespace Lanternkit {
class TSound;
class TSoundInstance;
}  // namespace Lanternkit

namespace KIV::Core {

class SoundHandler {
 public:
  static constexpr int kEffectsGroup = SoundGroups::kEffects;

  explicit SoundHandler(int effectsGroup = kEffectsGroup) : effectsGroup_(effectsGroup) {}
  ~SoundHandler();
  SoundHandler(const SoundHandler&) = delete;
  SoundHandler& operator=(const SoundHandler&) = delete;

  // False when no sound of that name can be found or played.
  bool Play(const std::string& name, bool loop = false, bool stopOthers = true);
  // Stops every playback this handler started.
  void StopAll();
  // Playbacks started by this handler that are still playing.
  size_t PlayingCount() const;

  // The game's loaded sounds by name (after its alias table); null when it has none of that name.
  using LoadedSoundLookup = std::shared_ptr<Lanternkit::TSound> (*)(const std::string& name);
  static void SetLoadedSoundLookup(LoadedSoundLookup lookup);

 private:
  std::shared_ptr<Lanternkit::TSound> Find(const std::string& name);

  std::vector<std::shared_ptr<Lanternkit::TSoundInstance>> instances_;
  std::map<std::string, std::shared_ptr<Lanternkit::TSound>> cache_;
  int effectsGroup_;
};

}  // namespace KIV::Core
