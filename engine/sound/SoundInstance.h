// The caller's handle on one playback of a sound. Releasing the last handle releases the stream.
#pragma once

#include <memory>

namespace Lanternkit {

class TSound;
class TSoundStream;

class TSoundInstance : public std::enable_shared_from_this<TSoundInstance> {
 public:
  TSoundInstance(std::weak_ptr<TSound> sound, std::shared_ptr<TSoundStream> stream);
  ~TSoundInstance();
  TSoundInstance(const TSoundInstance&) = delete;
  TSoundInstance& operator=(const TSoundInstance&) = delete;

  // Stops the playback and has its sound forget this instance.
  void Stop();
  void Pause(bool pause);
  bool IsPlaying() const;
  bool IsPaused() const;
  TSoundStream& GetStream() const { return *stream_; }
  std::shared_ptr<TSound> GetSound() const { return sound_.lock(); }

 private:
  std::weak_ptr<TSound> sound_;
  std::shared_ptr<TSoundStream> stream_;
};

}  // namespace Lanternkit
