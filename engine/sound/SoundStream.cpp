/*
 * Drives one playback through a mixer voice. Start sizes a ring of about two seconds of 16-bit
 * frames from the source format, fills it through the spooler, and publishes how many frames are
 * valid and where the data ends. Streaming playbacks (looping, or longer than the buffer) are then
 * topped up half a ring at a time by Refill whenever NeedsRefill sees the play cursor within half
 * a ring of the valid data. Each call takes the manager's recursive mutex first and the mixer lock
 * only around voice state. After Detach the manager is null and calls skip the mixer.
 */
#include "engine/sound/SoundStream.h"

#include <algorithm>
#include <cstring>

#include "engine/sound/SoundManager.h"
#include "engine/sound/Volume.h"

namespace Lanternkit {

long TSoundStream::BufferBytesFor(int rate, int channels) {
  constexpr long kCap = 1L << 28;
  // Computed in double so a large rate times channels cannot overflow int; negative inputs count
  // as 0. For example, 44100 Hz stereo gives 44100 * 2 * 2 * 2 = 352800 bytes.
  double raw = static_cast<double>(std::max(rate, 0)) * std::max(channels, 0) * 2 * kBufferSeconds + 0.5;
  long bytes = raw >= static_cast<double>(kCap) ? kCap : static_cast<long>(raw);
  // Rounds up to a multiple of 8; 352800 is already one.
  bytes = (bytes + 7) / 8 * 8;
  // A size of zero becomes 4.
  if (bytes == 0) bytes = 4;
  // kCap - 8 is still a multiple of 8 and stays below 2^28.
  if (bytes >= kCap) bytes = kCap - 8;
  return bytes;
}

TSoundStream::TSoundStream(TSoundManager& manager, std::unique_ptr<TSoundDataSource> source, int group)
    : manager_(&manager), group_(group) {
  // With no source there is no spooler, and Start returns false.
  if (source) spooler_ = std::make_unique<TStreamSpooler>(std::move(source));
}

TSoundStream::~TSoundStream() {
  // After Detach the manager is null, so the voice is not removed a second time.
  if (!manager_ || !voice_) return;
  auto lock = LockManager();
  manager_->Mixer().RemoveVoice(voice_.get());
}

// A detached stream gets a lock that owns nothing, so callers run unlocked. The mutex is
// recursive, so Start can call RefreshVolume and ApplyRunState, which lock it again.
std::unique_lock<std::recursive_mutex> TSoundStream::LockManager() const {
  return manager_ ? std::unique_lock<std::recursive_mutex>(manager_->Mutex())
                  : std::unique_lock<std::recursive_mutex>();
}

bool TSoundStream::Start(bool loop) {
  auto lock = LockManager();
  // A stream starts at most once.
  if (!manager_ || !spooler_ || started_) return false;
  TSoundDataSource& source = spooler_->Source();
  const int rate = source.GetRate(), channels = source.GetChannels();
  if (rate <= 0 || channels <= 0) return false;

  bufferBytes_ = BufferBytesFor(rate, channels);
  // For 352800 bytes at 44100 Hz stereo this is 352800 / 176400 = 2.0 seconds.
  bufferSeconds_ = static_cast<double>(bufferBytes_) / (static_cast<double>(rate) * channels * 2);
  // 352800 / 4 = 88200 frames, so each half holds 44100 frames. The floor of 1 keeps the halves
  // non-empty for tiny buffers.
  halfFrames_ = std::max<size_t>(static_cast<size_t>(bufferBytes_) / (2 * channels) / 2, 1);
  const size_t ringFrames = 2 * halfFrames_;
  loop_ = loop;
  // A short one-shot fits in the buffer, so it is filled once and never refilled.
  streaming_ = loop || source.GetDuration() > bufferSeconds_;

  voice_ = manager_->Mixer().AddVoice(rate, channels, ringFrames);
  TStreamSpooler::Result first = spooler_->Fill(voice_->Slot(0), ringFrames, loop_);
  uint64_t end = TMixerVoice::kNoEnd;
  if (streaming_) {
    // The whole ring counts as filled. If the source already ended, the end mark at the frames
    // actually read tells the voice where to stop.
    filled_ = ringFrames;
    if (first.ended) {
      sourceEnded_ = true;
      end = first.frames;
    }
  } else {
    filled_ = first.frames;  // a one-shot buffer plays what it holds, once
    end = first.frames;
    sourceEnded_ = true;
  }
  {
    // Filled count and end mark are published together under the mixer lock, so the mixer never
    // sees one without the other.
    auto mixerLock = manager_->Mixer().Lock();
    voice_->Publish(filled_, end);
  }
  ReportDecodeError();
  // This must be set before ApplyRunState, which only runs a started voice.
  started_ = true;
  RefreshVolume();
  ApplyRunState();
  return true;
}

void TSoundStream::Stop() {
  auto lock = LockManager();
  // This is set even before a voice exists, so a Start after Stop creates a voice that never runs.
  stopped_ = true;
  if (!voice_) return;
  if (manager_) {
    {
      auto mixerLock = manager_->Mixer().Lock();
      voice_->Finish();
    }
    manager_->Mixer().RemoveVoice(voice_.get());
  } else {
    voice_->Finish();
  }
}

void TSoundStream::Pause(bool pause) {
  auto lock = LockManager();
  paused_ = pause;
  ApplyRunState();
}

bool TSoundStream::IsPaused() const {
  auto lock = LockManager();
  return paused_;
}

bool TSoundStream::IsPlaying() const {
  auto lock = LockManager();
  // Waiting for a disabled manager is not excluded here: only Finished decides once the voice
  // exists.
  if (!started_ || stopped_ || paused_ || !voice_) return false;
  if (!manager_) return false;
  auto mixerLock = manager_->Mixer().Lock();
  return !voice_->Finished();
}

bool TSoundStream::IsRunning() const {
  auto lock = LockManager();
  if (!manager_ || !voice_) return false;
  auto mixerLock = manager_->Mixer().Lock();
  return voice_->Running();
}

int TSoundStream::GetAttenuation() const {
  auto lock = LockManager();
  return attenuation_;
}

uint64_t TSoundStream::PlayedDeviceFrames() const {
  auto lock = LockManager();
  if (!voice_) return 0;
  if (!manager_) return voice_->Produced();  // nothing mixes a detached voice any more
  auto mixerLock = manager_->Mixer().Lock();
  return voice_->Produced();
}

void TSoundStream::RefreshVolume() {
  auto lock = LockManager();
  if (!manager_) return;
  // The attenuation is stored even without a voice, so GetAttenuation reflects the group volume.
  attenuation_ = VolumeToAttenuation(manager_->GetVolume(group_));
  if (!voice_) return;
  auto mixerLock = manager_->Mixer().Lock();
  voice_->SetAttenuation(attenuation_);
}

void TSoundStream::ApplyRunState() {
  auto lock = LockManager();
  if (!manager_ || !voice_) return;
  auto mixerLock = manager_->Mixer().Lock();
  ApplyRunStateLocked();
}

void TSoundStream::ApplyRunStateLocked() {
  if (!manager_ || !voice_) return;
  voice_->SetRunning(started_ && !stopped_ && !paused_ && manager_->SoundAllowed());
}

bool TSoundStream::NeedsRefill() const {
  auto lock = LockManager();
  if (!manager_ || !voice_ || !streaming_ || stopped_ || sourceEnded_) return false;
  auto mixerLock = manager_->Mixer().Lock();
  // These are running frame counts. With 44100-frame halves and 88200 frames filled, a refill is
  // due once the cursor reaches 44100.
  return voice_->PlayFrame() + halfFrames_ >= filled_;
}

bool TSoundStream::Refill() {
  auto lock = LockManager();
  bool any = false;
  // At most one round of the ring: the cursor cannot be further behind than that.
  for (int half = 0; half < 2 && NeedsRefill(); ++half) {
    // The half after the valid data is the one the play cursor has left; the mixer reads none of it.
    int16_t* slot = voice_->Slot(filled_);
    TStreamSpooler::Result got = spooler_->Fill(slot, halfFrames_, loop_);
    // The unread rest of a short half is zeroed, so old ring data is not mixed before the end
    // mark.
    if (got.frames < halfFrames_)
      std::memset(slot + got.frames * voice_->Channels(), 0, (halfFrames_ - got.frames) * voice_->Channels() * 2);
    uint64_t end = TMixerVoice::kNoEnd;
    if (got.ended) {
      sourceEnded_ = true;
      // For example, with 88200 frames filled and 1000 frames read, the end mark is 89200.
      end = filled_ + got.frames;
    }
    // filled_ advances by a whole half even on a short read, keeping the halves aligned in the
    // ring.
    filled_ += halfFrames_;
    {
      auto mixerLock = manager_->Mixer().Lock();
      voice_->Publish(filled_, end);
    }
    any = true;
  }
  ReportDecodeError();
  return any;
}

void TSoundStream::Detach() {
  auto lock = LockManager();
  if (voice_ && manager_) {
    {
      auto mixerLock = manager_->Mixer().Lock();
      voice_->Finish();
    }
    manager_->Mixer().RemoveVoice(voice_.get());
  }
  stopped_ = true;
  // voice_ stays set after Detach, so a later Stop or PlayedDeviceFrames still reaches it without
  // the mixer.
  spooler_.reset();
  lock.unlock();
  manager_ = nullptr;
}

void TSoundStream::ReportDecodeError() {
  // After Detach the spooler is gone, so nothing is reported.
  if (!spooler_ || !manager_) return;
  std::string error = spooler_->Source().TakeDecodeError();
  if (!error.empty()) manager_->QueueLog(std::move(error));
}

}  // namespace Lanternkit
