/*
 * Reads whole frames of 16-bit PCM from a source at a byte position kept across Fill calls, so
 * each refill continues where the last one stopped, and wraps to the start for loops.
 */
#include "engine/sound/StreamSpooler.h"

#include <algorithm>

namespace Lanternkit {

TStreamSpooler::TStreamSpooler(std::unique_ptr<TSoundDataSource> source)
    : source_(std::move(source)), channels_(std::max(source_->GetChannels(), 1)) {}

TStreamSpooler::Result TStreamSpooler::Fill(int16_t* out, size_t frames, bool loop) {
  const long frameBytes = 2L * channels_;
  Result result;
  // True when the position is already past the start, so a loop can wrap as soon as the first read
  // hits the end.
  bool readSinceWrap = position_ > 0;
  while (result.frames < frames) {
    // At most 1 MiB per read, in whole frames: for stereo, up to 262144 frames.
    long wanted = static_cast<long>(std::min<size_t>(frames - result.frames, (1 << 20) / frameBytes)) * frameBytes;
    long got = source_->Read(position_, out + result.frames * channels_, wanted);
    // A partial trailing frame is dropped and not counted in the position.
    got -= got % frameBytes;
    if (got > 0) {
      position_ += got;
      result.frames += static_cast<size_t>(got / frameBytes);
      readSinceWrap = true;
      continue;
    }
    // At the end: a loop starts over, unless the source gave nothing since the last start.
    if (loop && readSinceWrap) {
      position_ = 0;
      readSinceWrap = false;
      continue;
    }
    result.ended = true;
    break;
  }
  return result;
}

}  // namespace Lanternkit
