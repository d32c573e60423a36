/*
 * Adds the resort's play state to the framework level: the service chain, the panic bonus applied
 * to guests and staff, a conga wave driven by the level clock at each simulation step, and the
 * volley turn order. HashInto feeds this state into the framework's hash after the base state.
 */
#include "sunreef/level/SRLevel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kiv/core/shell/Game.h"
#include "kiv/timemanagement/TMCustomer.h"
#include "kiv/timemanagement/TMCustomerFactory.h"
#include "kiv/timemanagement/TMHash.h"
#include "sunreef/SunreefGame.h"
#include "sunreef/staff/SREmployee.h"
#include "sunreef/stations/SRStationPanicButton.h"

namespace KIV::Sunreef {

SRLevel* SRLevel::Current() {
  TimeManagement::TMLevel* level = TimeManagement::TMLevel::Current();
  // A level of another type gives null rather than a wrongly cast pointer.
  return level && level->Is<SRLevel>() ? static_cast<SRLevel*>(level) : nullptr;
}

bool SRLevel::ChainStep(int type) {
  // Types 3, 3, 3 give false, true (count 1), true (count 2); a new type resets the count to 0. A
  // first type 0 already continues the initial one.
  if (type == lastChainType_) {
    ++chainCount_;
    return true;
  }
  lastChainType_ = type;
  chainCount_ = 0;
  return false;
}

Lanternkit::TPoint SRLevel::GetExitPoint(const TimeManagement::TMCustomer& guest) const {
  // GetCustomerFactory is not const, hence the cast; with no spawn locations the exit is (0, 0).
  const auto& locations = const_cast<SRLevel*>(this)->GetCustomerFactory().GetLocations();
  if (locations.empty()) return {0, 0};
  Lanternkit::TPoint from = guest.GetPosition();
  Lanternkit::TPoint best = locations.front();
  float bestDistance = std::numeric_limits<float>::max();
  for (Lanternkit::TPoint p : locations) {
    float d = std::hypot(p.x - from.x, p.y - from.y);
    if (d < bestDistance) {
      bestDistance = d;
      best = p;
    }
  }
  return best;
}

bool SRLevel::NoFurtherGuests() const {
  return const_cast<SRLevel*>(this)->GetCustomerFactory().IsFinished();
}

ProgressRecord* SRLevel::GetProgress() const {
  // A record from SetProgress comes before the game's.
  if (progress_) return progress_;
  SunreefGame* game = SunreefGame::Current();
  return game ? &game->Progress() : nullptr;
}

void SRLevel::OpenDialog(const std::string& script, const std::vector<std::pair<std::string, std::string>>& parameters) {
  if (Core::Game* game = Core::Game::Current()) game->ScriptPushState(script, parameters);
}

// --- the panic bonus ---

void SRLevel::StartPanicBonus(const SRStationPanicButton& button) {
  panicMoney_ = button.GetPanicMoney();
  panicPatienceBonus_ = button.GetPanicPatience();
  for (TimeManagement::TMCustomer* guest : LiveCustomers()) {
    guest->SetPatienceTimeMultiplier(guest->GetPatienceTimeMultiplier() + panicPatienceBonus_);
    SetGuestPanicEffect(*guest, panicMoney_ != 0);
    if (button.GetPanicStars() != 0) guest->GainHeart();
  }
  for (TimeManagement::TMEmployee* employee : GetEmployees()) {
    if (employee->Is<SREmployee>()) static_cast<SREmployee*>(employee)->StartPanic(button.GetPanicSpeed());
  }
  panicBonusRunning_ = true;
}

void SRLevel::EndPanicBonus(const SRStationPanicButton& button) {
  (void)button;
  // panicBonusRunning_ stays true until EndPanicCooldown, so instruments stay blocked through the
  // cool-down.
  panicMoney_ = 0;
  for (TimeManagement::TMCustomer* guest : LiveCustomers()) {
    // Subtracts the amount StartPanicBonus added; it must be read before the reset below.
    guest->SetPatienceTimeMultiplier(guest->GetPatienceTimeMultiplier() - panicPatienceBonus_);
    SetGuestPanicEffect(*guest, false);
  }
  panicPatienceBonus_ = 0;
  // Each employee takes back exactly the speed its bonus gave it.
  for (TimeManagement::TMEmployee* employee : GetEmployees()) {
    if (employee->Is<SREmployee>()) static_cast<SREmployee*>(employee)->EndPanic();
  }
}

void SRLevel::EndPanicCooldown() { panicBonusRunning_ = false; }

// --- the conga wave ---

void SRLevel::AdvanceCongaWave(double seconds) {
  // Steps on every call, even for a zero, negative or NaN span, wrapping 479 to 0.
  congaFrame_ = (congaFrame_ + 1) % 480;
  if (!(seconds > 0)) return;
  congaPhase_ += congaFrequency_ * seconds;
  // A long frame may finish several cycles; a non-finite frequency stops the wave where it is.
  if (!std::isfinite(congaPhase_)) {
    congaPhase_ = 0;
    return;
  }
  while (congaPhase_ >= 1) {
    congaPhase_ -= 1;
    congaCycleEnd_ += distancePerCycle_;
  }
}

double SRLevel::GetCongaOffset() const {
  // Phase 0.5 with distance 10 gives cycle end + 5; at phase 1 the share reaches the whole
  // distance.
  return congaCycleEnd_ + (1 - std::cos(congaPhase_ * M_PI)) * 0.5 * distancePerCycle_;
}

void SRLevel::StepSimulation(bool decide) {
  int now = Now();
  // The first step only records the clock (lastStepTime_ starts at -1); after that, 16 ms elapsed
  // advances the wave by 0.016 s.
  if (lastStepTime_ >= 0) AdvanceCongaWave((now - lastStepTime_) / 1000.0);
  lastStepTime_ = now;
  TMLevel::StepSimulation(decide);
}

// --- the volley game ---

void SRLevel::AddVolleyPlayer(Object::Id guest) {
  // Each guest is kept once, in the order it first joined.
  if (!IsVolleyPlayer(guest)) volleyPlayers_.push_back(guest);
}

void SRLevel::RemoveVolleyPlayer(Object::Id guest) { std::erase(volleyPlayers_, guest); }

bool SRLevel::IsVolleyPlayer(Object::Id guest) const {
  return std::find(volleyPlayers_.begin(), volleyPlayers_.end(), guest) != volleyPlayers_.end();
}

std::vector<KIV::Core::Object::Id> SRLevel::GetVolleyPlayers() const {
  std::vector<Object::Id> live;
  // Ids that no longer resolve to objects are skipped here, not removed from the list.
  for (Object::Id id : volleyPlayers_)
    if (Object::Find(id)) live.push_back(id);
  return live;
}

KIV::Core::Object::Id SRLevel::NextVolleyPlayer(Object::Id player) const {
  std::vector<Object::Id> live = GetVolleyPlayers();
  if (live.empty()) return 0;
  auto at = std::find(live.begin(), live.end(), player);
  // The search starts after `player`, or at the first player when `player` is absent: with A, B,
  // C, player C wraps to A; a lone A gets 0.
  size_t start = at == live.end() ? 0 : static_cast<size_t>(at - live.begin()) + 1;
  for (size_t k = 0; k < live.size(); ++k) {
    Object::Id candidate = live[(start + k) % live.size()];
    if (candidate != player) return candidate;
  }
  return 0;
}

void SRLevel::HashInto(TimeManagement::TMHash& hash) const {
  TMLevel::HashInto(hash);
  hash.Add(chainCount_);
  hash.Add(lastChainType_);
  hash.Add(panicMoney_);
  hash.Add(panicBonusRunning_);
  hash.Add(GetCongaOffset());
  hash.Add(static_cast<int>(volleyPlayers_.size()));
}

}  // namespace KIV::Sunreef
