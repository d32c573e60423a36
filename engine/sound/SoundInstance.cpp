/*
 * Ties one playback's stream to its sound: stopping forgets the instance in the sound, and
 * destruction returns the stream to its manager.
 */
#include "engine/sound/SoundInstance.h"

#include "engine/sound/Sound.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/SoundStream.h"

namespace Lanternkit {

TSoundInstance::TSoundInstance(std::weak_ptr<TSound> sound, std::shared_ptr<TSoundStream> stream)
    : sound_(std::move(sound)), stream_(std::move(stream)) {}

TSoundInstance::~TSoundInstance() {
  // A stream detached at manager shutdown has no manager, so it is only stopped.
  if (TSoundManager* manager = stream_->Manager()) {
    manager->ReleaseStream(stream_);
  } else {
    stream_->Stop();
  }
}

void TSoundInstance::Stop() {
  // The sound may hold the last reference to this instance.
  std::shared_ptr<TSoundInstance> keepAlive = weak_from_this().lock();
  stream_->Stop();
  // Forget erases the sound's reference; keepAlive keeps this object alive until the call returns.
  if (auto sound = sound_.lock()) sound->Forget(this);
}

void TSoundInstance::Pause(bool pause) { stream_->Pause(pause); }
bool TSoundInstance::IsPlaying() const { return stream_->IsPlaying(); }
bool TSoundInstance::IsPaused() const { return stream_->IsPaused(); }

}  // namespace Lanternkit
