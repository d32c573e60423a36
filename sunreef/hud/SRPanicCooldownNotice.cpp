/*
 * Shows an optional background with an 80-pixel-wide text above it. After Start, each Update
 * counts a millisecond budget down by however far the level clock has moved.
 */
#include "sunreef/hud/SRPanicCooldownNotice.h"

#include <algorithm>

#include "engine/script/WindowStyle.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/widgets/Text.h"
#include "kiv/timemanagement/TMLevel.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "sunreef/hud/HudFont.h"

namespace KIV::Sunreef {

namespace {
int LevelNow() {
  auto* level = TimeManagement::TMLevel::Current();
  // Without a level the time stays at 0, so the countdown does not advance.
  return level ? level->Now() : 0;
}
}  // namespace

void SRPanicCooldownNotice::Init(const Lanternkit::TWindowStyle& style) {
  DisplayObjectContainer::Init(style);
  std::string background = style.GetString("background", "");
  if (!background.empty()) {
    auto* picture = new Core::Bitmap();
    picture->SetImage(background);
    AddChild(picture, false);
  }
  HudFont font;
  std::string face = style.GetString("font", "");
  if (!face.empty()) font.face = face;
  font.size = TimeManagement::ReadInt(style, "fontSize", 20);
  text_ = MakeText(font, 80, font.size + 8, 5);
  text_->SetPosition(static_cast<float>(style.GetNumber("textX", 0)), static_cast<float>(style.GetNumber("textY", 0)));
  AddChild(text_, false);
}

void SRPanicCooldownNotice::Start(int durationMs) {
  // Negative durations count as 0; lastTime_ anchors the delta for the first Update.
  remaining_ = std::max(0, durationMs);
  lastTime_ = LevelNow();
  running_ = true;
}

void SRPanicCooldownNotice::Update() {
  DisplayObjectContainer::Update();
  if (!running_) return;
  int now = LevelNow();
  remaining_ = std::max(0, remaining_ - (now - lastTime_));
  lastTime_ = now;
  // Whole seconds are rounded up by adding one: 2500 ms shows "Back in 3", and 1000 ms shows "Back
  // in 2".
  std::string text = "Back in " + std::to_string(remaining_ / 1000 + 1);
  // SetText runs only when the wording changes.
  if (text != shown_ && text_) {
    shown_ = text;
    text_->SetText(text);
  }
}

}  // namespace KIV::Sunreef
