/*
 * Runs the sound manager around one recursive mutex. The constructor opens the device, whose
 * callback pulls the mixer, or falls back to silent output paced in Idle, then registers the
 * manager and finally starts the spooler thread, which calls Update each period until the
 * destructor sets stopSpooler_. Streams enter streams_ through CreateStream and leave through
 * ReleaseStream or, at shutdown, Detach. Messages queued from the spooler side wait in pendingLog_
 * until Idle or the destructor writes them on the calling thread.
 */
#include "engine/sound/SoundManager.h"

#include <algorithm>
#include <chrono>

#include "engine/core/EngineContext.h"
#include "engine/core/EngineTime.h"
#include "engine/core/Log.h"
#include "engine/platform/AudioDevice.h"
#include "engine/sound/SoundStream.h"

namespace Lanternkit {

namespace {

// The most recently constructed manager; only that manager's destructor clears it.
TSoundManager* gLatest = nullptr;

// Without a device the game runs silently; saying so once per process is enough.
void LogNoDeviceOnce(const std::string& reason) {
  static bool logged = false;
  if (logged) return;
  logged = true;
  LogPrintf("Sound: no audio device could be opened (%s); the game runs without sound", reason.c_str());
}

}  // namespace

TSoundManager::TSoundManager(const TSoundManagerOptions& options)
    : options_(options), mixer_(options.deviceRate) {
  if (options_.output == TSoundOutput::Device) {
    device_ = std::make_unique<TAudioDevice>();
    if (!device_->Open(options_.deviceRate, options_.deviceFrames,
                       [this](int16_t* out, int frames) { mixer_.Mix(out, frames); })) {
      LogNoDeviceOnce(device_->Error());
      // Without a device, Idle paces the mixer by the engine clock instead.
      device_.reset();
    }
  }
  // Pacing starts from now, so time before construction produces no frames.
  pacedMs_ = EngineNow();
  // Only an empty context slot is taken, so the first manager keeps it.
  if (TEngineContext* context = TEngineContext::Current(); context && !context->soundManager)
    context->soundManager = this;
  gLatest = this;
  // Started last, since the thread runs Update over streams_ and the mixer at once.
  if (options_.spoolerThread) spooler_ = std::thread([this] { SpoolerLoop(); });
}

TSoundManager::~TSoundManager() {
  // The spooler first (it may be inside a pass), then the device (its callback may be mixing).
  if (spooler_.joinable()) {
    {
      std::lock_guard<std::recursive_mutex> lock(mutex_);
      stopSpooler_ = true;
    }
    wake_.notify_all();
    spooler_.join();
  }
  if (device_) device_->Close();
  // Streams are taken under the lock and detached outside it.
  std::vector<std::shared_ptr<TSoundStream>> streams;
  {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    streams.swap(streams_);
  }
  // Instances may outlive the manager: their streams let go of it and stay silent.
  for (auto& stream : streams) stream->Detach();
  // Writes lines the spooler queued before the manager goes.
  FlushLog();
  if (TEngineContext* context = TEngineContext::Current(); context && context->soundManager == this)
    context->soundManager = nullptr;
  if (gLatest == this) gLatest = nullptr;
}

TSoundManager* TSoundManager::Current() {
  TEngineContext* context = TEngineContext::Current();
  if (context && context->soundManager) return context->soundManager;
  return gLatest;
}

float TSoundManager::GetVolume(int group) const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  auto it = groupVolume_.find(group);
  // Master 0.8 with group 2 at 0.5 gives 0.4; a group without an entry gives 0.8.
  return it == groupVolume_.end() ? masterVolume_ : masterVolume_ * it->second;
}

float TSoundManager::GetMasterVolume() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return masterVolume_;
}

void TSoundManager::SetMasterVolume(float volume) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  masterVolume_ = volume;
  RefreshVolumes();
}

void TSoundManager::SetGroupVolume(int group, float volume) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  groupVolume_[group] = volume;
  RefreshVolumes();
}

bool TSoundManager::IsEnabled() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return enabled_;
}

void TSoundManager::SetEnabled(bool enabled) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  enabled_ = enabled;
  ApplyRunStates();
  if (enabled) RefreshVolumes();
}

void TSoundManager::Activate(bool active) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  active_ = active;
  ApplyRunStates();
}

// Every stream changes state in the same mixer instant, so sounds held together start together.
void TSoundManager::ApplyRunStates() {
  // Callers already hold mutex_; the mixer lock is added on top.
  auto mixerLock = mixer_.Lock();
  for (auto& stream : streams_) stream->ApplyRunStateLocked();
}

void TSoundManager::RefreshVolumes() {
  for (auto& stream : streams_) stream->RefreshVolume();
}

void TSoundManager::Update() {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  size_t refilled = 0;
  for (auto& stream : streams_) {
    // With 40 streams needing refill, the first 32 in list order are refilled and the rest wait a
    // pass; a Refill returning false uses none of the quota.
    if (refilled == kMaxRefillsPerPass) break;
    if (stream->NeedsRefill() && stream->Refill()) ++refilled;
  }
}

void TSoundManager::SpoolerLoop() {
  // Held during Update, which locks the recursive mutex again; wait_for releases it while
  // sleeping.
  std::unique_lock<std::recursive_mutex> lock(mutex_);
  while (!stopSpooler_) {
    Update();
    // Sleeps without the mutex; a stop request wakes it at once.
    wake_.wait_for(lock, std::chrono::milliseconds(kSpoolerPeriodMs), [this] { return stopSpooler_; });
  }
}

void TSoundManager::Idle() {
  FlushLog();
  // Only Device output with no opened device is paced; Manual output is mixed by its owner.
  if (options_.output == TSoundOutput::Device && !device_) PaceSilentOutput();
  if (!spooler_.joinable()) Update();
}

// With no device, voices still advance with the engine clock, so sounds end when they would have.
void TSoundManager::PaceSilentOutput() {
  int now = EngineNow();
  int elapsed = now - pacedMs_;
  pacedMs_ = now;
  // Covers a clock that did not advance or went back.
  if (elapsed <= 0) return;
  // At most a second at a time: a long stall should not turn into a burst of work.
  elapsed = std::min(elapsed, 1000);
  // At 44100 Hz, 16 ms gives 705600: 705 frames, 600 kept; the next 16 ms gives 706200: 706
  // frames, 200 kept, so no fraction is lost.
  uint64_t scaled = static_cast<uint64_t>(elapsed) * mixer_.DeviceRate() + pacedRemainder_;
  int frames = static_cast<int>(scaled / 1000);
  pacedRemainder_ = scaled % 1000;
  // Two int16 values per frame, never fewer than two.
  silentBuffer_.resize(2 * static_cast<size_t>(std::max(frames, 1)));
  if (frames > 0) mixer_.Mix(silentBuffer_.data(), frames);
}

bool TSoundManager::HasDevice() const { return device_ != nullptr; }

size_t TSoundManager::StreamCount() const {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  return streams_.size();
}

std::shared_ptr<TSoundStream> TSoundManager::CreateStream(std::unique_ptr<TSoundDataSource> source, int group) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  // The stream is given this manager by reference.
  auto stream = std::make_shared<TSoundStream>(*this, std::move(source), group);
  streams_.push_back(stream);
  return stream;
}

void TSoundManager::ReleaseStream(const std::shared_ptr<TSoundStream>& stream) {
  if (!stream) return;
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  stream->Stop();
  // Dropping the list's reference leaves the stream to whoever still holds it.
  std::erase(streams_, stream);
}

void TSoundManager::QueueLog(std::string message) {
  std::lock_guard<std::recursive_mutex> lock(mutex_);
  // Callable from any thread; nothing is logged here.
  pendingLog_.push_back(std::move(message));
}

void TSoundManager::FlushLog() {
  std::vector<std::string> lines;
  {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    lines.swap(pendingLog_);
  }
  // Lines are logged after the lock is released, so LogMessage never runs holding mutex_.
  for (const auto& line : lines) LogMessage(line);
}

}  // namespace Lanternkit
