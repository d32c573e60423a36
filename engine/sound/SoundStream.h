// One playback of a sound: a two-second buffer of 16-bit PCM in the source's format, filled once for a
// short sound, or refilled by halves from the source (looping or long sounds) by the spooler.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/sound/MixerVoice.h"
#include "engine/sound/StreamSpooler.h"

namespace Lanternkit {

class TSoundManager;

class TSoundStream {
 public:
  // Seconds of PCM each stream buffers.
  static constexpr double kBufferSeconds = 2.0;
  // Buffer size in bytes for a format: rate * channels * 2 * 2.0 rounded to the nearest byte, then up
  // to a multiple of 8, 0 becoming 4, capped below 2^28.
  static long BufferBytesFor(int rate, int channels);

  TSoundStream(TSoundManager& manager, std::unique_ptr<TSoundDataSource> source, int group);
  ~TSoundStream();
  TSoundStream(const TSoundStream&) = delete;
  TSoundStream& operator=(const TSoundStream&) = delete;

  // Creates and fills the buffer, sets the volume and starts it (it waits while the manager is
  // disabled). False when the stream cannot play.
  bool Start(bool loop);
  void Stop();
  void Pause(bool pause);

  // Started and neither stopped, finished nor paused (waiting for a disabled manager counts as playing).
  bool IsPlaying() const;
  bool IsPaused() const;
  // The mixer is advancing it right now.
  bool IsRunning() const;
  bool IsStreaming() const { return streaming_; }
  bool IsLooping() const { return loop_; }
  int GetGroup() const { return group_; }
  int GetAttenuation() const;
  long GetBufferBytes() const { return bufferBytes_; }
  double GetBufferSeconds() const { return bufferSeconds_; }
  // Frames of output at the device rate played so far.
  uint64_t PlayedDeviceFrames() const;

  // Null once the manager has gone.
  TSoundManager* Manager() const { return manager_; }

  // --- the manager's side, called with the manager's mutex held ---
  void RefreshVolume();
  // Runs the voice when it is started, not paused and the manager lets sound play; the second form
  // expects the mixer lock to be held already (so the manager can switch many streams at one instant).
  void ApplyRunState();
  void ApplyRunStateLocked();
  bool NeedsRefill() const;
  // Refills every half the play cursor has left behind; true when anything was read.
  bool Refill();
  // The manager is going away: stop and let go of it.
  void Detach();

 private:
  std::unique_lock<std::recursive_mutex> LockManager() const;
  void ReportDecodeError();

  TSoundManager* manager_;
  std::unique_ptr<TStreamSpooler> spooler_;
  std::shared_ptr<TMixerVoice> voice_;
  int group_;
  int attenuation_ = 0;
  long bufferBytes_ = 0;
  double bufferSeconds_ = 0.0;
  size_t halfFrames_ = 0;
  uint64_t filled_ = 0;
  bool loop_ = false;
  bool streaming_ = false;
  bool sourceEnded_ = false;
  bool started_ = false;
  bool stopped_ = false;
  bool paused_ = false;
};

}  // namespace Lanternkit
