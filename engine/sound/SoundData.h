// What a sound knows about its file: the format, and how to open another decoder for one more playback
// (reopening the file, or sharing the in-memory copy).
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "engine/sound/SoundDataSource.h"

namespace Lanternkit {

class TSoundData {
 public:
  // Opens a first decoder to learn the format. Null when no decoder can open the file; failure then
  // says whether the file was missing or not a valid sound (the decoder has logged that case).
  static std::shared_ptr<const TSoundData> Open(const std::string& fileName, bool inMemory,
                                                TSoundOpenFailure& failure);

  // A fresh decoder at the start of the sound; null when the file has gone. A streamed sound's first
  // playback gets the decoder that learnt the format, so the file is not opened a second time.
  std::unique_ptr<TSoundDataSource> NewSource() const;

  const std::string& FileName() const { return fileName_; }
  bool InMemory() const { return bytes_ != nullptr; }
  int Rate() const { return rate_; }
  int Channels() const { return channels_; }
  int64_t TotalSamples() const { return totalSamples_; }
  float Duration() const { return duration_; }

 private:
  TSoundData() = default;
  const TSoundDataSourceBuilder* builder_ = nullptr;
  std::string fileName_;  // the name that opened
  std::shared_ptr<const std::string> bytes_;
  int rate_ = 0;
  int channels_ = 0;
  int64_t totalSamples_ = 0;
  float duration_ = 0.0f;
  mutable std::mutex spareLock_;
  mutable std::unique_ptr<TSoundDataSource> spare_;  // a streamed sound's first decoder, until played
};

}  // namespace Lanternkit
