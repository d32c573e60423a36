/*
 * Runs each instrument's bonus cycle. A click in the normal state asks the level to start the
 * bonus, unless the level reports one already running. The working state then ticks the active
 * timer on every update; when that timer expires, it tells the level the bonus is over and starts
 * the cool-down. The end of the cool-down clears the running flag and returns the instrument to
 * normal. The flag lives at file scope, so IsPanicRunning and Draw see it for every instrument at
 * once. Both timers add up the Now() differences between ticks.
 */
#include "sunreef/stations/SRStationPanicButton.h"

#include "engine/script/WindowStyle.h"
#include "kiv/core/agents/Telegram.h"
#include "kiv/core/display/Particles.h"
#include "kiv/timemanagement/TMLevel.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "sunreef/SRMessages.h"
#include "sunreef/level/SRLevel.h"
#include "sunreef/stations/SREffects.h"
#include "sunreef/stations/SRGoalTypes.h"
#include "sunreef/stations/SRStationPanicButtonStates.h"
#include "sunreef/stations/SRTutorialEvents.h"

namespace KIV::Sunreef {

namespace TM = TimeManagement;

namespace {
// Shared by every instrument. It is set by StartActive and cleared only by TickCooldown or
// InitFromTable.
bool gPanicRunning = false;
}  // namespace

bool SRStationPanicButton::IsPanicRunning() { return gPanicRunning; }

void SRStationPanicButton::InitFromTable(const Lanternkit::TWindowStyle& style) {
  SRStation::InitFromTable(style);
  activeAnimation_ = style.GetString("activeAnimation", "");
  Lanternkit::TPoint at{static_cast<float>(style.GetNumber("activeParticlesX", 0)),
                        static_cast<float>(style.GetNumber("activeParticlesY", 0))};
  // Without a level no emitter is attached, activeParticles_ stays null, and StartActive and
  // StartCooldown skip it.
  if (level_) activeParticles_ = AttachEmitter(*this, style.GetString("activeParticles", ""), at, &level_->GetClock());
  // Each instrument's init clears the shared flag.
  gPanicRunning = false;
  ChangeState<SRStationPanicButtonStateSuspended>();
}

void SRStationPanicButton::ApplyUpgrade(const Lanternkit::TWindowStyle& table) {
  SRStation::ApplyUpgrade(table);
  // activeTime_ starts at kInitialActiveTimeMs (5000), but an ApplyUpgrade whose table lacks
  // "activeTime" sets it to 1000.
  activeTime_ = TM::ReadInt(table, "activeTime", kDefaultActiveTimeMs);
  cooldownTime_ = TM::ReadInt(table, "cooldownTime", kDefaultCooldownTimeMs);
  panicMoney_ = TM::ReadInt(table, "money", 0);
  panicPatience_ = static_cast<float>(table.GetNumber("patience", 0));
  panicSpeed_ = static_cast<float>(table.GetNumber("speed", 0));
  panicStars_ = TM::ReadInt(table, "stars", 0);
}

int SRStationPanicButton::UpgradeGoalType() const { return SRGoalTypes::kPanicUpgrade; }

void SRStationPanicButton::Draw(const Core::TDrawSpec& parentSpec) {
  // Calling the container's Draw directly skips SRStation::Draw for the whole bonus and cool-down.
  if (gPanicRunning) {
    Core::DisplayObjectContainer::Draw(parentSpec);
  } else {
    SRStation::Draw(parentSpec);
  }
}

void SRStationPanicButton::StartActive() {
  timerElapsed_ = 0;
  timerStamp_ = Now();
  // The particles play from the start of the bonus until StartCooldown stops them.
  if (activeParticles_) activeParticles_->Play(-1);
  gPanicRunning = true;
}

bool SRStationPanicButton::Tick(int limit) {
  int now = Now();
  // Example: stamp 1000 and now 1250 add 250 to the total. With a limit of 1000, the result is
  // true only once the total exceeds 1000, for example at 1001 but not at exactly 1000.
  timerElapsed_ += now - timerStamp_;
  timerStamp_ = now;
  return timerElapsed_ > limit;
}

bool SRStationPanicButton::TickActive() { return Tick(activeTime_); }

void SRStationPanicButton::StartCooldown() {
  timerElapsed_ = 0;
  timerStamp_ = Now();
  if (activeParticles_) activeParticles_->Stop();
}

bool SRStationPanicButton::TickCooldown() {
  // The flag stays set through the whole cool-down and is cleared only here.
  if (!Tick(cooldownTime_)) return false;
  gPanicRunning = false;
  return true;
}

// --- states ---

bool SRStationPanicButtonStateNormal::OnMessage(SRStationPanicButton& button, const Core::Telegram& telegram) {
  if (telegram.message != TM::MSG_STATION_CLICKED) return false;
  SRLevel* level = button.GetSRLevel();
  // A click while the level reports a bonus running is swallowed, with no sound and no state
  // change.
  if (!level || level->IsPanicBonusRunning()) return true;
  // The payload carries the button itself.
  button.SendTo(level->GetId(), MSG_PANIC_BONUS_START, Core::TelegramPayload::ObjectOf(&button));
  button.PlaySound(SRStation::kClickSound);
  button.NotifyTutorial(SRTutorialEvents::kCommandTaken);
  button.StartActive();
  button.ChangeState<SRStationPanicButtonStateWorking>();
  return true;
}

void SRStationPanicButtonStateWorking::OnExecute(SRStationPanicButton& button) {
  // Runs on every update; nothing happens until TickActive reports that the time is up.
  if (!button.TickActive()) return;
  if (TM::TMLevel* level = button.GetLevel())
    button.SendTo(level->GetId(), MSG_PANIC_BONUS_OVER, Core::TelegramPayload::ObjectOf(&button));
  // The cool-down starts even without a level, so the timer cycle still completes.
  button.StartCooldown();
  button.ChangeState<SRStationPanicButtonStateCooldown>();
}

void SRStationPanicButtonStateCooldown::OnExecute(SRStationPanicButton& button) {
  if (!button.TickCooldown()) return;
  // The cool-down-over message is sent without a payload, unlike the start and over messages.
  if (TM::TMLevel* level = button.GetLevel()) button.SendTo(level->GetId(), MSG_PANIC_COOLDOWN_OVER);
  button.ChangeState<SRStationPanicButtonStateNormal>();
}

}  // namespace KIV::Sunreef
