// The play clock: minutes and seconds of play on the level's clock, turning to its "incomplete"
// colour once the par time is passed; and the countdown the mini-games use.
#pragma once

#include "kiv/core/display/DisplayObjectContainer.h"
#include "sunreef/hud/HudFont.h"

namespace Lanternkit {
class TClock;
}

namespace KIV::Core {
class Text;
}

namespace KIV::Sunreef {

class GameClock : public Core::DisplayObjectContainer {
  KIV_OBJECT_TYPE(GameClock, DisplayObjectContainer)

 public:
  static constexpr int kWidth = 89, kHeight = 33;

  GameClock();
  // "font" {face, size (12), colour}, "incompleteColor" (black).
  void Init(const Lanternkit::TWindowStyle& style) override;
  void Update() override;

  void SetClock(Lanternkit::TClock* clock) { clock_ = clock; }
  void Start();
  void Stop();
  // The running time, or the time stored when it stopped.
  int Elapsed() const;
  bool IsRunning() const { return started_ >= 0; }
  void SetParTime(int ms) { parTime_ = ms; }
  int GetParTime() const { return parTime_; }
  const std::string& GetShownText() const { return shown_; }
  bool ShowsIncomplete() const { return incomplete_; }

 protected:
  virtual int ShownMs() const { return Elapsed(); }
  void Show(const std::string& text);
  int Now() const;
  Core::Text* text_;  // a child
  HudFont font_;

 private:
  Lanternkit::TClock* clock_ = nullptr;
  int started_ = -1;
  int stored_ = 0;
  int parTime_ = 0;
  Lanternkit::TColor incompleteColor_{0, 0, 0, 1};
  bool incomplete_ = false;
  std::string shown_;
};

class GameCountDownClock : public GameClock {
  KIV_OBJECT_TYPE(GameCountDownClock, GameClock)

 public:
  // The clock's keys, then "endTime" (ms, 15000).
  void Init(const Lanternkit::TWindowStyle& style) override;
  void Update() override;
  // What is left, never below 0 (all of it before the start).
  int Remaining() const;
  void SetEndTime(int ms) { endTime_ = ms; }
  int GetEndTime() const { return endTime_; }

 private:
  int endTime_ = 15000;
};

// "%02d:%02d" of minutes (modulo 60) and seconds.
std::string ClockText(int ms);

}  // namespace KIV::Sunreef
