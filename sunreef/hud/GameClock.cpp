/*
 * Shows play time as mm:ss on a centred text child, timed by the clock from SetClock or else by
 * engine time. Start sets a start stamp, Stop turns it into a stored total, and each Update
 * renders ShownMs and switches colour once past the par time. The countdown subclass renders time
 * left instead, rounded up to whole seconds.
 */
#include "sunreef/hud/GameClock.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/EngineTime.h"
#include "engine/core/Task.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/widgets/Text.h"
#include "kiv/timemanagement/TMTableReading.h"

namespace KIV::Sunreef {

// Negative input counts as 0; 125000 ms gives "02:05", and minutes wrap, so 3725000 ms also gives
// "02:05".
std::string ClockText(int ms) {
  int seconds = std::max(0, ms) / 1000;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
  return text;
}

GameClock::GameClock() {
  text_ = MakeText(font_, kWidth, kHeight, 5);
  AddChild(text_, false);
}

void GameClock::Init(const Lanternkit::TWindowStyle& style) {
  DisplayObjectContainer::Init(style);
  font_ = HudFont::Read(style, "font", 12);
  font_.ApplyTo(*text_);
  incompleteColor_ = style.GetColor("incompleteColor", {0, 0, 0, 1});
  Show(ClockText(0));
}

int GameClock::Now() const { return clock_ ? clock_->GetTime() : Lanternkit::EngineNow(); }

void GameClock::Start() {
  started_ = Now();
  stored_ = 0;
}

void GameClock::Stop() {
  // Stopping twice keeps the total stored by the first stop.
  if (started_ < 0) return;
  stored_ = Now() - started_;
  started_ = -1;
}

int GameClock::Elapsed() const { return started_ >= 0 ? Now() - started_ : stored_; }

void GameClock::Show(const std::string& text) {
  if (text == shown_) return;
  shown_ = text;
  text_->SetText(text);
}

void GameClock::Update() {
  DisplayObjectContainer::Update();
  int elapsed = Elapsed();
  Show(ClockText(ShownMs()));
  // The colour is set only when lateness flips; with a par time of 0, any positive time counts as
  // late.
  bool late = elapsed > parTime_;
  if (late != incomplete_) {
    incomplete_ = late;
    text_->SetColor(late ? incompleteColor_ : font_.color);
  }
}

void GameCountDownClock::Init(const Lanternkit::TWindowStyle& style) {
  GameClock::Init(style);
  endTime_ = TimeManagement::ReadInt(style, "endTime", 15000);
}

int GameCountDownClock::Remaining() const {
  if (!IsRunning() && Elapsed() == 0) return endTime_;
  return std::max(0, endTime_ - Elapsed());
}

void GameCountDownClock::Update() {
  DisplayObjectContainer::Update();
  int remaining = Remaining();
  // Rounds up: 1500 ms shows "00:02", and only 0 ms shows "00:00".
  int seconds = (remaining + 999) / 1000;
  Show(ClockText(seconds * 1000));
}

}  // namespace KIV::Sunreef
