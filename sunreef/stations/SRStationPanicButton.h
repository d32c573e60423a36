// A musical instrument (marimba, drums, cymbals): one click starts a bonus for the whole level for a
// while (more money per payment, more patience, faster staff, a heart for every guest), followed by
// a cool-down during which no instrument can be played.
#pragma once

#include <string>

#include "sunreef/stations/SRStation.h"

namespace KIV::Core {
class Particles;
}

namespace KIV::Sunreef {

class SRStationPanicButton : public SRStation {
  KIV_OBJECT_TYPE(SRStationPanicButton, SRStation)

 public:
  static constexpr int kInitialActiveTimeMs = 5000;
  static constexpr int kDefaultActiveTimeMs = 1000;
  static constexpr int kDefaultCooldownTimeMs = 20000;

  // The station keys, then "activeAnimation" and "activeParticles" (at "activeParticlesX",
  // "activeParticlesY"); no instrument is running; suspended.
  void InitFromTable(const Lanternkit::TWindowStyle& style) override;
  // The framework's values, then "activeTime", "cooldownTime", "money", "patience", "speed" and
  // "stars", each defaulting to its constant, not to the current value.
  void ApplyUpgrade(const Lanternkit::TWindowStyle& table) override;
  int UpgradeGoalType() const override;
  // Without the hover glow while a bonus or its cool-down runs.
  void Draw(const Core::TDrawSpec& parentSpec) override;

  int GetPanicMoney() const { return panicMoney_; }
  float GetPanicPatience() const { return panicPatience_; }
  float GetPanicSpeed() const { return panicSpeed_; }
  int GetPanicStars() const { return panicStars_; }
  int GetActiveTime() const { return activeTime_; }
  int GetCooldownTime() const { return cooldownTime_; }
  const std::string& GetActiveAnimation() const { return activeAnimation_; }

  // The timers run on the level's clock.
  void StartActive();
  // True once the bonus ran for longer than its time.
  bool TickActive();
  void StartCooldown();
  // True once the cool-down is over (no instrument is running then).
  bool TickCooldown();
  // From the start of any instrument's bonus to the end of its cool-down.
  static bool IsPanicRunning();

 private:
  bool Tick(int limit);

  int panicMoney_ = 0;
  float panicPatience_ = 0;
  float panicSpeed_ = 0;
  int panicStars_ = 0;
  int activeTime_ = kInitialActiveTimeMs;
  int cooldownTime_ = kDefaultCooldownTimeMs;
  std::string activeAnimation_;
  Core::Particles* activeParticles_ = nullptr;  // a child, when the level names one
  int timerElapsed_ = 0;
  int timerStamp_ = 0;
};

}  // namespace KIV::Sunreef
