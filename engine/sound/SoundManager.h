// The sound manager: owns every live stream, the master and group volumes, the mixer and its output,
// and the spooler thread that refills streaming buffers every 50 ms. One mutex guards all of it; every
// manager operation and every stream operation takes it, and the spooler holds it for a pass.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/sound/Mixer.h"

namespace Lanternkit {

class TAudioDevice;
class TSoundDataSource;
class TSoundStream;

enum class TSoundOutput {
  Device,  // the default audio device; when none opens, silence paced by the engine clock
  Manual,  // nobody pulls the mixer: the owner calls Mixer().Mix (tests, tools)
};

struct TSoundManagerOptions {
  TSoundOutput output = TSoundOutput::Device;
  bool spoolerThread = true;  // false: the owner calls Update (or Idle) itself
  int deviceRate = 44100;
  int deviceFrames = 1024;
};

class TSoundManager {
 public:
  static constexpr int kSpoolerPeriodMs = 50;
  static constexpr size_t kMaxRefillsPerPass = 32;

  explicit TSoundManager(const TSoundManagerOptions& options = {});
  ~TSoundManager();
  TSoundManager(const TSoundManager&) = delete;
  TSoundManager& operator=(const TSoundManager&) = delete;

  // The engine context's manager, or the most recent live one when there is no context.
  static TSoundManager* Current();

  // masterVolume * the group's volume (a group without an entry counts as 1).
  float GetVolume(int group) const;
  float GetMasterVolume() const;
  void SetMasterVolume(float volume);
  void SetGroupVolume(int group, float volume);
  bool IsEnabled() const;
  // Off: every playing stream is held; on: the held streams go on and every volume is refreshed.
  void SetEnabled(bool enabled);
  // The application lost or regained focus: streams are held while inactive.
  void Activate(bool active);

  // One spooler pass: refills at most 32 streams, in list order.
  void Update();
  // The engine's idle hook (main thread): writes the messages the spooler collected to the log, paces
  // the mixer by the engine clock when no device plays, and spools when there is no spooler thread.
  void Idle();
  void FlushLog();

  bool HasDevice() const;
  TMixer& Mixer() { return mixer_; }
  size_t StreamCount() const;
  std::recursive_mutex& Mutex() const { return mutex_; }

  // --- for TSound and TSoundStream ---
  std::shared_ptr<TSoundStream> CreateStream(std::unique_ptr<TSoundDataSource> source, int group);
  // Stops the stream and drops it from the list (its instance is being released).
  void ReleaseStream(const std::shared_ptr<TSoundStream>& stream);
  bool SoundAllowed() const { return enabled_ && active_; }
  // A message from the spooler's side, written to the engine log on the main thread.
  void QueueLog(std::string message);

 private:
  void SpoolerLoop();
  void ApplyRunStates();
  void RefreshVolumes();
  void PaceSilentOutput();

  mutable std::recursive_mutex mutex_;  // the "TSoundManagerMutex"
  TSoundManagerOptions options_;
  float masterVolume_ = 1.0f;
  std::map<int, float> groupVolume_;
  bool enabled_ = true;
  bool active_ = true;
  std::vector<std::shared_ptr<TSoundStream>> streams_;
  std::vector<std::string> pendingLog_;

  TMixer mixer_;
  std::unique_ptr<TAudioDevice> device_;
  int pacedMs_ = 0;            // engine time the silent output was last paced to
  uint64_t pacedRemainder_ = 0;  // frames * 1000 not yet produced
  std::vector<int16_t> silentBuffer_;

  std::thread spooler_;
  std::condition_variable_any wake_;
  bool stopSpooler_ = false;
};

}  // namespace Lanternkit
