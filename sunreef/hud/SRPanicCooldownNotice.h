// Counts down the seconds until the panic instruments can be played again: "Back in %d".
#pragma once

#include "kiv/core/display/DisplayObjectContainer.h"

namespace KIV::Core {
class Text;
}

namespace KIV::Sunreef {

class SRPanicCooldownNotice : public Core::DisplayObjectContainer {
  KIV_OBJECT_TYPE(SRPanicCooldownNotice, DisplayObjectContainer)

 public:
  // "background", "font" (face), "fontSize" (20), "textX", "textY".
  void Init(const Lanternkit::TWindowStyle& style) override;
  void Update() override;
  void Start(int durationMs);
  int GetRemaining() const { return remaining_; }
  const std::string& GetShownText() const { return shown_; }

 private:
  Core::Text* text_ = nullptr;
  int remaining_ = 0;
  int lastTime_ = 0;
  bool running_ = false;
  std::string shown_;
};

}  // namespace KIV::Sunreef
