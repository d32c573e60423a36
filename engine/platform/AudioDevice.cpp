#include "engine/platform/AudioDevice.h"

#include <cstring>

#include <SDL.h>

namespace Lanternkit {

TAudioDevice::~TAudioDevice() { Close(); }

bool TAudioDevice::Open(int rate, int bufferFrames, MixFunction mix) {
  Close();
  error_.clear();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = SDL_GetError();
    return false;
  }
  subsystemStarted_ = true;
  mix_ = std::move(mix);

  SDL_AudioSpec wanted;
  SDL_zero(wanted);
  wanted.freq = rate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 2;
  wanted.samples = static_cast<Uint16>(bufferFrames > 0 && bufferFrames <= 32768 ? bufferFrames : 1024);
  wanted.callback = [](void* self, Uint8* stream, int length) { Callback(self, stream, length); };
  wanted.userdata = this;
  SDL_AudioSpec obtained;
  // No changes allowed: SDL converts from exactly this format to the hardware's.
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device == 0) {
    error_ = SDL_GetError();
    Close();
    return false;
  }
  device_ = device;
  rate_ = rate;
  const char* driver = SDL_GetCurrentAudioDriver();
  driver_ = driver ? driver : "";
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void TAudioDevice::Close() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // waits for the audio thread
    device_ = 0;
  }
  if (subsystemStarted_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
  }
  mix_ = nullptr;
}

void TAudioDevice::Callback(void* self, uint8_t* stream, int length) {
  auto* device = static_cast<TAudioDevice*>(self);
  int frames = length / 4;
  if (device->mix_ && frames > 0) {
    device->mix_(reinterpret_cast<int16_t*>(stream), frames);
  } else {
    std::memset(stream, 0, static_cast<size_t>(length));
  }
}

}  // namespace Lanternkit
