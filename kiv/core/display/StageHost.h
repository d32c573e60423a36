// What a stage asks of the screen that owns it: display objects on the stage run their animations
// and timers on that screen's pausable clock.
#pragma once

namespace Lanternkit {
class TClock;
}

namespace KIV::Core {

class StageHost {
 public:
  virtual Lanternkit::TClock& GetClock() = 0;

 protected:
  ~StageHost() = default;
};

}  // namespace KIV::Core
