// A member of the resort's staff (waiters, pool boys, life guards and the named staff): an employee
// of the framework that walks to the stations the player clicked, does the work each station asks
// for (serving, cleaning, setting up a cooking stand, collecting an item, throwing items away) and
// comes back. It carries items on a tray, has a shadow, a hover cursor on the upgrade screen, panic
// sparkles while an instrument's bonus makes it faster, an idle hint, and upgrade levels.
#pragma once

#include <memory>
#include <string>

#include "kiv/core/agents/TelegramPayload.h"
#include "kiv/timemanagement/TMEmployee.h"

namespace KIV::Core {
class Bitmap;
class Particles;
class SoundHandler;
}  // namespace KIV::Core

namespace KIV::TimeManagement {
class TMService;
}

namespace KIV::Sunreef {

class SRLevel;
class SRStationService;

class SREmployee : public TimeManagement::TMEmployee {
  KIV_OBJECT_TYPE(SREmployee, TMEmployee)

 public:
  static constexpr int kIdleHintMs = 10000;
  static constexpr int kSetUpCookingMs = 1000;
  // An employee at a station's staff point that gets no answer for this long gives up the command.
  static constexpr int kStationAnswerLimitMs = 15000;
  // An employee waiting for an item that never comes gives up after this long.
  static constexpr int kItemWaitLimitMs = 30000;
  static constexpr const char* kShadowImage = "level/core/common/textures/shadow";
  static constexpr const char* kDiscardSound = "audio/FX/sr_employee_click.ogg";

  SREmployee();
  ~SREmployee() override;

  // The framework's badge, then the stored or scripted upgrade level, "image" (when no picture is
  // set yet), "cursor", the shadow, "panicParticles" at ("panicOffsetX", "panicOffsetY"); suspended.
  void InitUpgradeFromTable(const Lanternkit::TWindowStyle& style) override;
  // "speed" and "maxItems" of an upgrade level (the current values by default).
  virtual void ApplyUpgrade(const Lanternkit::TWindowStyle& table);
  // The station commands (1019, 1020, 1021, 3015, 3020) in any state; the rest goes to the machine.
  bool HandleMessage(const Core::Telegram& telegram) override;

  // --- pictures ---
  // Unless locked: the animation, the tray where this animation holds it, the picture unmirrored.
  void PlayAnimation(const std::string& name) override;
  using TMEmployee::PlayAnimation;
  // The walking animation of the facing, with the tray ("<walk>_Tray") while carrying.
  void UpdateWalkAnimation() override;
  const std::string& GetAnimation() const { return animation_; }
  void SetAnimationLocked(bool locked) { animationLocked_ = locked; }
  // "Idle" or "Idle_Tray", "Working" or "Working_Tray", by what it carries.
  void PlayIdle();
  void PlayWorking();
  Core::Bitmap* GetShadow() const { return shadow_; }
  const std::string& GetCursor() const { return cursor_; }
  bool IsHovered() const { return hovered_; }

  // --- the panic bonus ---
  // Faster by the bonus (its sparkles show on every walk when the bonus is positive).
  void StartPanic(float speedBonus);
  // Takes back exactly the speed StartPanic gave.
  void EndPanic();
  bool IsPanic() const { return panic_; }
  void StartPanicWalk();
  void StopPanic();
  Core::Particles* GetPanicParticles() const { return panicParticles_; }

  // --- the idle hint ---
  void ResetIdle();
  // Counts idle time; past the hint's time the level shows its idle hint when it may.
  void TrackIdle();
  int GetIdleTime() const { return idleTime_; }
  void HideIdleHint();

  // --- upgrades ---
  void SetUpgradeLevel(int k);
  bool HasNextUpgrade() const;
  // The refusal, or a confirmation with "yes" only.
  void RequestUpgrade(int money);
  void BuyNextUpgrade(int money);
  void ShowUpgradePreview();
  void HideUpgradePreview();
  // Effects and staff-upgrade goals, then 3010 with the price to the level.
  void PlayUpgradeEffects(int pricePaid);

  // --- items ---
  // Marks the first unearmarked pending item of the type as this employee's; one produced for
  // another employee (stations hand their items to the first one) is taken over.
  bool EarmarkPendingItem(const std::string& itemType);
  // The earmarked pending item of the type goes into the employee's hand; false when none came
  // (its reserved hand is given back then).
  bool CollectPendingItem(const std::string& itemType);
  void ReleaseReservedSlot();
  // The held item reserved for the chair that the order accepts, or null.
  TimeManagement::TMItem* HeldItemFor(const SRStationService& chair, const TimeManagement::TMService& order) const;

  // --- what the states share ---
  SRLevel* GetSRLevel() const;
  void NotifyTutorial(int event) const;
  void PlaySound(const std::string& name);
  void SendTo(Object::Id receiver, int message, Core::TelegramPayload payload = {}, int delayMs = 0) const;
  int NowMs() const { return Now(); }
  // When the current state began (the states that wait for a station time themselves from it).
  void MarkStateStart() { stateStart_ = Now(); }
  int TimeInState() const { return Now() - stateStart_; }

 protected:
  // With a cursor: entering the picture sends 1001, leaving it 1002.
  bool HandleMouseMove(Lanternkit::TPoint point) override;

 private:
  void SetPicture(const std::string& name);
  void PlaceTray(Lanternkit::TPoint at);

  Core::Bitmap* shadow_ = nullptr;             // children
  Core::Particles* panicParticles_ = nullptr;
  std::string cursor_;
  bool hovered_ = false;
  bool panic_ = false;
  float panicSpeedApplied_ = 0;
  bool animationLocked_ = false;
  std::string animation_;
  int idleTime_ = 0;
  int idleStamp_ = 0;
  int stateStart_ = 0;
  std::unique_ptr<Core::SoundHandler> sound_;
};

}  // namespace KIV::Sunreef
