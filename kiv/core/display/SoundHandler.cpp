/*
 * Finds sounds by name and plays them, keeping the instances this handler started. Find asks the
 * game's lookup hook first, then checks the file exists and serves it from the per-handler cache,
 * loading it into effectsGroup_ on a miss. The destructor stops every instance.
 */
#include "kiv/core/display/SoundHandler.h"

#include <algorithm>

#include "engine/assets/FileSystem.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundInstance.h"

namespace KIV::Core {

namespace {

SoundHandler::LoadedSoundLookup gLoadedSounds = nullptr;

}  // namespace

void SoundHandler::SetLoadedSoundLookup(LoadedSoundLookup lookup) { gLoadedSounds = lookup; }

SoundHandler::~SoundHandler() { StopAll(); }

std::shared_ptr<Lanternkit::TSound> SoundHandler::Find(const std::string& name) {
  if (name.empty()) return nullptr;
  if (gLoadedSounds)
    if (auto sound = gLoadedSounds(name)) return sound;
  // The file check comes before the cache, so a cached sound is not returned once its file no
  // longer exists.
  if (!Lanternkit::FileExists(name)) return nullptr;
  if (auto cached = cache_.find(name); cached != cache_.end()) return cached->second;
  auto sound = Lanternkit::TSound::Get(name, false, effectsGroup_);
  // A failed load is not cached and is tried again on the next call.
  if (sound) cache_[name] = sound;
  return sound;
}

bool SoundHandler::Play(const std::string& name, bool loop, bool stopOthers) {
  std::shared_ptr<Lanternkit::TSound> sound = Find(name);
  if (!sound) return false;
  if (stopOthers) StopAll();
  // Finished instances are pruned at each play, so the list does not grow with every sound.
  std::erase_if(instances_, [](const auto& instance) { return !instance->IsPlaying(); });
  auto instance = sound->Play(loop);
  if (!instance) return false;
  instances_.push_back(std::move(instance));
  return true;
}

void SoundHandler::StopAll() {
  std::vector<std::shared_ptr<Lanternkit::TSoundInstance>> stopping;
  // instances_ is emptied before any Stop runs, so afterwards the handler holds none of them.
  stopping.swap(instances_);
  for (const auto& instance : stopping) instance->Stop();
}

size_t SoundHandler::PlayingCount() const {
  return static_cast<size_t>(std::count_if(instances_.begin(), instances_.end(),
                                           [](const auto& instance) { return instance->IsPlaying(); }));
}

}  // namespace KIV::Core
