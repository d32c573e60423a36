// The short messages that rise from where money was paid, a chain continued or an activity was
// rated: a shadow copy and the text itself, opaque for 20 ticks of 16 ms, then fading over 40 while
// rising 30 pixels; the message deletes itself at the end of the frame it faded out in.
#pragma once

#include <string>

#include "engine/core/Types.h"
#include "kiv/core/display/DisplayObjectContainer.h"
#include "sunreef/hud/HudFont.h"

namespace KIV::Core {
class Text;
}

namespace KIV::Sunreef {

class SRMiniMessage : public Core::DisplayObjectContainer {
  KIV_OBJECT_TYPE(SRMiniMessage, DisplayObjectContainer)

 public:
  static constexpr int kTickMs = 16;

  SRMiniMessage(const std::string& text, const HudFont& font, Lanternkit::TColor color, int width);
  void Update() override;

  float GetFade() const { return fade_; }
  const std::string& GetText() const { return text_; }

  // The four kinds of message.
  static std::string MoneyText(int amount, bool negative);
  static std::string BonusText(int amount);
  static std::string ChainText(int count);
  static std::string RatingText(const std::string& label);

 private:
  void Tick();

  std::string text_;
  Core::Text* shadow_;
  Core::Text* main_;
  float fade_ = 1.5f;
  int lastTick_ = -1;
};

}  // namespace KIV::Sunreef
