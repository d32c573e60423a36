// Reads a source's PCM frame by frame for one stream, wrapping to the start when the stream loops.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/sound/SoundDataSource.h"

namespace Lanternkit {

class TStreamSpooler {
 public:
  explicit TStreamSpooler(std::unique_ptr<TSoundDataSource> source);

  struct Result {
    size_t frames = 0;   // frames written
    bool ended = false;  // the source has no more data (never for a loop with data)
  };
  // Up to frames frames of interleaved 16-bit PCM into out.
  Result Fill(int16_t* out, size_t frames, bool loop);

  TSoundDataSource& Source() { return *source_; }
  int Channels() const { return channels_; }

 private:
  std::unique_ptr<TSoundDataSource> source_;
  int channels_;
  int64_t position_ = 0;  // bytes
};

}  // namespace Lanternkit
