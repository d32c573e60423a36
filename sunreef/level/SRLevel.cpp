#include "sunreef/level/SRLevel.h"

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
  return level && level->Is<SRLevel>() ? static_cast<SRLevel*>(level) : nullptr;
}

bool SRLevel::ChainStep(int type) {
  if (type == lastChainType_) {
    ++chainCount_;
    return true;
  }
  lastChainType_ = type;
  chainCount_ = 0;
  return false;
}

Lanternkit::TPoint SRLevel::GetExitPoint(const TimeManagement::TMCustomer& guest) const {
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
  if (progress_) return progress_;
  SunreefGame* game = SunreefGame::Current();
  return game ? &game->Progress() : nullptr;
}

void SRLevel::OpenDialog(const std::string& script, const std::string& parameters) {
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
  panicMoney_ = 0;
  for (TimeManagement::TMCustomer* guest : LiveCustomers()) {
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

void SRLevel::HashInto(TimeManagement::TMHash& hash) const {
  TMLevel::HashInto(hash);
  hash.Add(chainCount_);
  hash.Add(lastChainType_);
  hash.Add(panicMoney_);
  hash.Add(panicBonusRunning_);
}

}  // namespace KIV::Sunreef
