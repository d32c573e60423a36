// The audio output: SDL's default playback device as 16-bit stereo, fed by a mix function on SDL's
// audio thread. SDL converts to whatever the hardware wants.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Lanternkit {

class TAudioDevice {
 public:
  using MixFunction = std::function<void(int16_t* stereo, int frames)>;

  TAudioDevice() = default;
  ~TAudioDevice();
  TAudioDevice(const TAudioDevice&) = delete;
  TAudioDevice& operator=(const TAudioDevice&) = delete;

  // Opens and starts the device; mix is then called on the audio thread. False when no device opens
  // (Error() says why).
  bool Open(int rate, int bufferFrames, MixFunction mix);
  // Stops the device; when it returns, mix is not running and will not run again.
  void Close();
  bool IsOpen() const { return device_ != 0; }
  int Rate() const { return rate_; }
  const std::string& Error() const { return error_; }
  // The SDL driver in use ("pulseaudio", "disk", "dummy", ...).
  const std::string& DriverName() const { return driver_; }

 private:
  static void Callback(void* self, uint8_t* stream, int length);

  uint32_t device_ = 0;
  bool subsystemStarted_ = false;
  int rate_ = 0;
  MixFunction mix_;
  std::string error_;
  std::string driver_;
};

}  // namespace Lanternkit
