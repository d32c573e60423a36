/*
 * Finds, caches and plays sound assets. Get splits off a "?group=N" option, tries the asset cache,
 * then the set of keys that failed before, and only then opens the file through TSoundData,
 * storing a success in the asset manager under CacheKey. Play has the current manager wrap a fresh
 * decoder in a stream and keeps the new instance in instances_, keyed by its address, until
 * DropFinished, StopAll or the instance's own Forget removes it.
 */
#include "engine/sound/Sound.h"

#include <cstdio>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/sound/SoundInstance.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/SoundStream.h"

namespace Lanternkit {

namespace {

// Keys of sounds that could not be opened: asked for again, they answer null without a retry or a
// second log line. Kept apart from the asset cache, which only holds live assets.
std::set<std::string>& MissingKeys() {
  static std::set<std::string> keys;
  return keys;
}
constexpr size_t kMaxMissingKeys = 4096;

}  // namespace

// For "boom.ogg", not in memory, group 3 the key is "boom.ogg;0;3", so one file in two groups or
// both modes makes separate assets.
std::string TSound::CacheKey(const std::string& fileName, bool inMemory, int group) {
  return fileName + ";" + (inMemory ? "1" : "0") + ";" + std::to_string(group);
}

void TSound::ForgetMissing() { MissingKeys().clear(); }

std::shared_ptr<TSound> TSound::Get(const std::string& name, bool inMemory, int defaultGroup) {
  std::string fileName = name;
  int group = defaultGroup;
  // For "fx/hit.ogg?group=2" the file is "fx/hit.ogg" and the group is what TextToInt reads after
  // "group="; a query without "group=" is still cut off and the default group kept.
  if (size_t query = name.find('?'); query != std::string::npos) {
    fileName = name.substr(0, query);
    std::string options = name.substr(query + 1);
    if (size_t at = options.find("group="); at != std::string::npos) group = TextToInt(options.c_str() + at + 6);
  }
  if (fileName.empty()) return nullptr;

  const std::string key = CacheKey(fileName, inMemory, group);
  if (auto cached = TAssetManager::Instance().FindAs<TSound>(key)) return cached;
  auto& missing = MissingKeys();
  // Checked after the cache, so a failed name answers null until ForgetMissing runs or the set is
  // emptied.
  if (missing.count(key)) return nullptr;

  TSoundOpenFailure failure = TSoundOpenFailure::None;
  auto data = TSoundData::Open(fileName, inMemory, failure);
  if (!data) {
    // A full set is emptied whole, so earlier failures may be opened and logged once more.
    if (missing.size() >= kMaxMissingKeys) missing.clear();
    missing.insert(key);
    // A damaged file has had its own line from the decoder.
    if (failure != TSoundOpenFailure::NotDecodable)
      LogPrintf("TSound::Get: No valid sound file found: %s", fileName.c_str());
    return nullptr;
  }
  auto sound = std::make_shared<TSound>(fileName, group, inMemory, std::move(data));
  TAssetManager::Instance().Store(key, sound);
  return sound;
}

TSound::TSound(std::string fileName, int group, bool inMemory, std::shared_ptr<const TSoundData> data)
    : fileName_(std::move(fileName)), group_(group), inMemory_(inMemory), data_(std::move(data)) {}

TSound::~TSound() {
  // The instances' link back to this sound has already expired; they are stopped and let go.
  for (auto& [key, instance] : instances_) instance->GetStream().Stop();
}

std::shared_ptr<TSoundInstance> TSound::Play(bool loop) {
  if (!data_) {
    LogMessage("Play of uninitialized sound");
    return nullptr;
  }
  TSoundManager* manager = TSoundManager::Current();
  if (!manager) {
    LogMessage("No Sound Manager");
    return nullptr;
  }
  // Instances neither playing nor paused are pruned first; one the caller no longer holds is
  // destroyed, releasing its stream.
  DropFinished();
  auto source = data_->NewSource();
  if (!source) {
    LogMessage("Play of uninitialized sound");
    return nullptr;
  }
  auto stream = manager->CreateStream(std::move(source), group_);
  auto self = std::static_pointer_cast<TSound>(weak_from_this().lock());
  auto instance = std::make_shared<TSoundInstance>(self, stream);
  // On a failed start the instance dies here and its destructor hands the stream back to the
  // manager.
  if (!stream->Start(loop)) return nullptr;
  instances_[instance.get()] = instance;
  return instance;
}

bool TSound::StopAll() {
  // instances_ is emptied before any stream stops; clear makes the moved-from map certainly empty,
  // and unheld instances die with the local map.
  auto instances = std::move(instances_);
  instances_.clear();
  bool anyPlaying = false;
  for (auto& [key, instance] : instances) {
    if (instance->IsPlaying()) anyPlaying = true;
    instance->GetStream().Stop();
  }
  return anyPlaying;
}

void TSound::PauseAll(bool pause) {
  for (auto& [key, instance] : instances_) instance->Pause(pause);
}

void TSound::Forget(const TSoundInstance* instance) { instances_.erase(instance); }

void TSound::DropFinished() {
  std::erase_if(instances_, [](const auto& entry) {
    const auto& instance = entry.second;
    return !instance->IsPlaying() && !instance->IsPaused();
  });
}

}  // namespace Lanternkit
