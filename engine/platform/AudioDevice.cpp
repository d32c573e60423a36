#include "engine/platform/AudioDevice.h"

#include <dlfcn.h>

#include <cstring>

#include <SDL.h>

namespace Lanternkit {

namespace {

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints every step of a failed device search to stderr (a page of "ALSA lib ..." lines on a
// machine without a sound card, or with PulseAudio's plugin but no server). SDL loads the library
// itself and reports the failure in one SDL_GetError() text, so the library's own messages are
// silenced: ALSA keeps one error handler per process, set here through the same shared library that SDL
// opens. The library stays loaded so that the handler outlives SDL's own load and unload of it.
void SilenceAlsaMessages() {
  static const bool done = [] {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return true;  // no ALSA on this system: nothing to say either
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(&IgnoreAlsaMessage);
    return true;
  }();
  (void)done;
}

}  // namespace

TAudioDevice::~TAudioDevice() { Close(); }

bool TAudioDevice::Open(int rate, int bufferFrames, MixFunction mix) {
  Close();
  error_.clear();
  SilenceAlsaMessages();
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
