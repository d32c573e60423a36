/*
 * Runs a cooking stand through four states. When empty, a click sends an employee to set it up.
 * While working, a timer runs the cooking time as the progress bar fills. When ready, each click
 * promises one dish to the staff. While delivering, a timer hands the dish over, then the stand
 * returns to ready or empty. Dishes are split into available and reserved: PromiseDish moves one
 * from available to reserved, HandOverDish spends a reserved one, and ResetCommands gives reserved
 * ones back. Each state's entry sets maxCommands_ and needsSetup_, which decide what
 * CanAcceptCommand and CanBeServedBy allow.
 */
#include "sunreef/stations/SRStationCooking.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/script/WindowStyle.h"
#include "kiv/core/agents/Telegram.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/display/Particles.h"
#include "kiv/timemanagement/TMEmployee.h"
#include "kiv/timemanagement/TMLevel.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "sunreef/SRMessages.h"
#include "sunreef/stations/SREffects.h"
#include "sunreef/stations/SRGoalTypes.h"
#include "sunreef/stations/SRStationCookingStates.h"

namespace KIV::Sunreef {

using Core::Telegram;
using TimeManagement::TMEmployee;
namespace TM = TimeManagement;

namespace {

Core::Bitmap* MakeBar(SRStationCooking& station, const std::string& image, Lanternkit::TPoint at) {
  // An empty name gives no bar, and every later use checks for null.
  if (image.empty()) return nullptr;
  auto* bar = new Core::Bitmap();
  bar->SetImage(image);
  bar->SetPosition(at);
  bar->SetVisible(false);
  station.AddChild(bar, false);
  return bar;
}

}  // namespace

void SRStationCooking::InitFromTable(const Lanternkit::TWindowStyle& style) {
  SRProductionStation::InitFromTable(style);
  workingTime_ = TM::ReadInt(style, "workingTime", 0);
  deliveryTime_ = TM::ReadInt(style, "deliveryTime", 0);
  itemType_ = style.GetString("item", "");
  itemCapacity_ = TM::ReadInt(style, "itemCapacity", itemCapacity_);
  // Without a level there is no clock, so no emitter is made.
  if (level_) workingParticles_ = AttachEmitter(*this, style.GetString("workingParticles", ""), {0, -48}, &level_->GetClock());
  barY_ = static_cast<float>(style.GetNumber("barY", 0));
  // Both bars share one position. barY_ is kept because UpdateProgress moves the front bar's y
  // from it.
  Lanternkit::TPoint barAt{static_cast<float>(style.GetNumber("barX", 0)), barY_};
  barBack_ = MakeBar(*this, style.GetString("barBack", ""), barAt);
  barFront_ = MakeBar(*this, style.GetString("barFront", ""), barAt);
  // One command at a time until the ready state raises the limit to the dish count.
  maxCommands_ = 1;
  ChangeState<SRStationCookingStateSuspended>();
}

void SRStationCooking::ApplyUpgrade(const Lanternkit::TWindowStyle& table) {
  SRProductionStation::ApplyUpgrade(table);
  itemCapacity_ = TM::ReadInt(table, "itemCapacity", itemCapacity_);
  workingTimeMultiplier_ = static_cast<float>(table.GetNumber("workingTimeMultiplier", workingTimeMultiplier_));
}

int SRStationCooking::UpgradeGoalType() const { return SRGoalTypes::kCookingUpgrade; }

bool SRStationCooking::CanBeServedBy(const TMEmployee& employee) const {
  // Setting up needs no free hand; collecting a dish does.
  return SRProductionStation::CanBeServedBy(employee) && (needsSetup_ || employee.HasFreeSlot());
}

bool SRStationCooking::CanAcceptCommand() const {
  // A stand needing setup takes one command with no dishes; otherwise a dish must be left to
  // promise.
  return commandCount_ < maxCommands_ && (needsSetup_ || availableDishes_ > 0);
}

void SRStationCooking::ResetCommands() {
  // Dishes promised to dropped commands go back to the available count.
  availableDishes_ += reservedDishes_;
  reservedDishes_ = 0;
  commandCount_ = 0;
}

double SRStationCooking::CookingTimeMs() const {
  // Rounded to whole milliseconds: workingTime 1000 with multiplier 0.85 gives 850.
  return std::floor(workingTime_ * static_cast<double>(workingTimeMultiplier_) + 0.5);
}

void SRStationCooking::FillDishes() {
  // Refills to the current capacity and drops any promises, so an upgraded itemCapacity counts
  // from the next cooking.
  availableDishes_ = itemCapacity_;
  reservedDishes_ = 0;
}

void SRStationCooking::PromiseDish() {
  if (availableDishes_ <= 0) return;
  // The item is made and handed to the staff when the dish is promised; the dish stays counted as
  // reserved until HandOverDish.
  ProduceItem(false);
  HandToFirstEmployee();
  --availableDishes_;
  ++reservedDishes_;
}

bool SRStationCooking::HandOverDish() {
  // False when no dish was promised; the delivering state then leaves the picture unchanged.
  if (reservedDishes_ <= 0) return false;
  --reservedDishes_;
  return true;
}

void SRStationCooking::ShowDishes(int n) {
  char name[32];
  // Example: 3 dishes play "Ready3".
  std::snprintf(name, sizeof name, "Ready%d", n);
  PlayAnimation(name);
}

void SRStationCooking::StartWorkEffects() {
  if (workingParticles_) workingParticles_->Play(-1);
  // The elapsed time restarts here; UpdateProgress adds the time since the last stamp on each
  // call.
  workStamp_ = Now();
  workElapsed_ = 0;
  progress_ = 0;
  for (Core::Bitmap* bar : {barBack_, barFront_})
    if (bar) bar->SetVisible(true);
  if (barFront_) {
    int width = 0, height = 0;
    barFront_->GetSourceImageSize(width, height);
    // The front bar starts as UpdateProgress draws it at progress 0.
    barFront_->SetSourceRect({0, height, width, height});
  }
}

void SRStationCooking::StopWorkEffects() {
  if (workingParticles_) workingParticles_->Stop();
  for (Core::Bitmap* bar : {barBack_, barFront_})
    if (bar) bar->SetVisible(false);
}

void SRStationCooking::UpdateProgress() {
  int now = Now();
  workElapsed_ += now - workStamp_;
  workStamp_ = now;
  // The same product as CookingTimeMs, but unrounded.
  double cookingTime = workingTimeMultiplier_ * static_cast<double>(workingTime_);
  // Nothing to cook for counts as cooked.
  progress_ = cookingTime > 0 ? static_cast<float>(std::clamp(workElapsed_ / cookingTime, 0.0, 1.0)) : 1.0f;
  if (!barFront_) return;
  int width = 0, height = 0;
  barFront_->GetSourceImageSize(width, height);
  // Example: height 40 at progress 0.25 puts the source rect's y at 30 and the bar's y at 15 plus
  // barY_.
  barFront_->SetSourceRect({0, static_cast<int>((1 - progress_) * static_cast<float>(height)), width, height});
  barFront_->SetPosition(barFront_->GetPosition().x, 0.5f * static_cast<float>(height) * (1 - progress_) + barY_);
}

// --- states ---

namespace {

bool SendCookingCommand(SRStationCooking& station, const Telegram& telegram) {
  // Any other telegram returns false so the caller can handle it.
  if (telegram.message != TM::MSG_EMPLOYEE_CHOSEN) return false;
  if (auto* employee = telegram.payload.AsObject<TMEmployee>()) station.SendTo(employee->GetId(), MSG_COMMAND_COOKING_STATION);
  return true;
}

// A click on a stand with dishes promises one to the employee the command will bring.
void ClickForDish(SRStationCooking& station, bool tellTutorial) {
  if (!station.CanAcceptCommand()) return;
  station.AcceptClick(tellTutorial, [&station] { station.PromiseDish(); });
}

TMEmployee* Sender(const Telegram& telegram) { return Core::Object::FindAs<TMEmployee>(telegram.sender); }

}  // namespace

void SRStationCookingStateEmpty::OnEnter(SRStationCooking& station) {
  station.PlayAnimation("Empty");
  station.SetEnabled(true);
  station.SetMaxCommands(1);
  station.SetNeedsSetup(true);
}

bool SRStationCookingStateEmpty::OnMessage(SRStationCooking& station, const Telegram& telegram) {
  switch (telegram.message) {
    case TM::MSG_STATION_CLICKED:
      // A click on an empty stand promises nothing; the employee's visit itself sets the stand up.
      if (station.CanAcceptCommand()) station.AcceptClick(true, [] {});
      return true;
    case MSG_EMPLOYEE_AT_STATION:
      if (TMEmployee* employee = Sender(telegram)) {
        station.EndCommand(*employee);
        // The command ends on arrival, and cooking starts at once after the setup message.
        station.SendTo(employee->GetId(), MSG_SET_UP_COOKING_STATION);
        station.ChangeState<SRStationCookingStateWorking>();
      }
      return true;
    default:
      return SendCookingCommand(station, telegram);
  }
}

void SRStationCookingStateWorking::OnEnter(SRStationCooking& station) {
  // Disabled while cooking; OnExit enables it again, whatever state comes next.
  station.SetEnabled(false);
  station.StartWorkEffects();
  if (TM::TMLevel* level = station.GetLevel())
    level->GetDispatcher().SendTimer(station.CookingTimeMs(), station.GetId(), MSG_COOKING_DONE);
}

// Runs on each update to advance the bar.
void SRStationCookingStateWorking::OnExecute(SRStationCooking& station) { station.UpdateProgress(); }

void SRStationCookingStateWorking::OnExit(SRStationCooking& station) { station.SetEnabled(true); }

bool SRStationCookingStateWorking::OnMessage(SRStationCooking& station, const Telegram& telegram) {
  switch (telegram.message) {
    case MSG_COOKING_DONE:
      station.FillDishes();
      // Shows the full batch: capacity 4 plays "Ready4".
      station.ShowDishes(station.GetItemCapacity());
      station.ChangeState<SRStationCookingStateReady>();
      return true;
    case MSG_EMPLOYEE_AT_STATION:  // nothing to collect while cooking
      // Arrivals during cooking get nothing and are turned away.
      if (TMEmployee* employee = Sender(telegram)) station.TurnAway(*employee);
      return true;
    default:
      return SendCookingCommand(station, telegram);
  }
}

void SRStationCookingStateReady::OnEnter(SRStationCooking& station) {
  // The limit is the dishes left, counting those already promised, so each dish backs one command.
  station.SetMaxCommands(station.GetAvailableDishes() + station.GetReservedDishes());
  station.SetNeedsSetup(false);
  station.StopWorkEffects();
}

bool SRStationCookingStateReady::OnMessage(SRStationCooking& station, const Telegram& telegram) {
  switch (telegram.message) {
    case TM::MSG_STATION_CLICKED:
      ClickForDish(station, true);
      return true;
    case MSG_EMPLOYEE_AT_STATION:
      if (TMEmployee* employee = Sender(telegram)) {
        // The employee is stored for the timer's reply; its command ends here, although the dish
        // is handed over later.
        station.SetDeliveringEmployee(employee);
        station.EndCommand(*employee);
        station.SendTo(employee->GetId(), MSG_WAIT_FOR_DISH);
        station.ChangeState<SRStationCookingStateDelivering>();
      }
      return true;
    default:
      return SendCookingCommand(station, telegram);
  }
}

void SRStationCookingStateDelivering::OnEnter(SRStationCooking& station) {
  if (TM::TMLevel* level = station.GetLevel())
    level->GetDispatcher().SendTimer(std::floor(station.GetDeliveryTime() + 0.5), station.GetId(), MSG_DISH_HANDED_OVER);
}

bool SRStationCookingStateDelivering::OnMessage(SRStationCooking& station, const Telegram& telegram) {
  switch (telegram.message) {
    case TM::MSG_STATION_CLICKED:
      // Clicks during a hand-over still promise dishes but do not tell the tutorial.
      ClickForDish(station, false);
      return true;
    case MSG_DISH_HANDED_OVER: {
      // Shows the dishes still left. Example: 4 cooked with 2 promised leaves 2 available and 2
      // reserved; one handed over leaves 2 + 1, so "Ready3".
      if (station.HandOverDish()) station.ShowDishes(station.GetAvailableDishes() + station.GetReservedDishes());
      if (TMEmployee* employee = station.GetDeliveringEmployee()) station.SendTo(employee->GetId(), MSG_DISH_HANDED_OVER);
      station.SetDeliveringEmployee(nullptr);
      // Any dish left, promised or not, keeps the stand ready; at zero it is empty and must be set
      // up again.
      if (station.GetAvailableDishes() + station.GetReservedDishes() > 0) {
        station.ChangeState<SRStationCookingStateReady>();
      } else {
        station.ChangeState<SRStationCookingStateEmpty>();
      }
      return true;
    }
    default:
      return SendCookingCommand(station, telegram);
  }
}

}  // namespace KIV::Sunreef
