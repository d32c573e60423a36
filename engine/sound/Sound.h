// A sound asset: one Ogg file, cached by file name, memory mode and group, decoded while it plays.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/sound/SoundData.h"

namespace Lanternkit {

class TSoundInstance;

class TSound : public TAsset {
  LK_ASSET_TYPE(TSound, TAsset)

 public:
  // "name" or "name?group=N". Null for an empty name or a file that is missing or not a sound; such
  // a name is logged once and not tried again.
  static std::shared_ptr<TSound> Get(const std::string& name, bool inMemory = false, int defaultGroup = 0);
  // The cache key: "file;inMemory;group".
  static std::string CacheKey(const std::string& fileName, bool inMemory, int group);
  // Lets missing names be tried again (after the file index changed).
  static void ForgetMissing();

  TSound(std::string fileName, int group, bool inMemory, std::shared_ptr<const TSoundData> data);
  ~TSound() override;

  // A new playback; null (with a log line) when there is no data or no sound manager.
  std::shared_ptr<TSoundInstance> Play(bool loop);
  // Stops every instance; true when any was playing.
  bool StopAll();
  void PauseAll(bool pause);

  const std::string& GetFileName() const { return fileName_; }
  int GetGroup() const { return group_; }
  bool IsInMemory() const { return inMemory_; }
  const TSoundData* GetData() const { return data_.get(); }
  size_t InstanceCount() const { return instances_.size(); }

 private:
  friend class TSoundInstance;
  void Forget(const TSoundInstance* instance);
  void DropFinished();

  std::string fileName_;
  int group_;
  bool inMemory_;
  std::shared_ptr<const TSoundData> data_;
  // Playbacks the caller did not keep still play to their end.
  std::map<const TSoundInstance*, std::shared_ptr<TSoundInstance>> instances_;
};

}  // namespace Lanternkit
