/*
 * Drives an event stand through a cycle of states. Normal adds meter amounts until the meter is
 * full; Ready waits for a click and an activity choice; WaitingCustomers holds while invited
 * guests walk over; Suspended covers the time before play and the running mini-game. StartActivity
 * and RunMiniGame move the stand forward, and FinishEvent returns it to Ready or Normal depending
 * on the meter. Every state keeps taking meter amounts. The accepted-guest list is cleared on
 * start, pruned while waiting, cut to those present when the mini-game runs, and cleared at the
 * end.
 */
#include "sunreef/stations/SRStationEvent.h"

#include <algorithm>
#include <cstdio>

#include "engine/script/LuaValue.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/agents/Telegram.h"
#include "kiv/timemanagement/TMLevel.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "sunreef/SRMessages.h"
#include "sunreef/stations/SRStationEventStates.h"
#include "sunreef/stations/SRTutorialEvents.h"

namespace KIV::Sunreef {

using Core::Telegram;
using Lanternkit::TLuaTable;
using Lanternkit::TWindowStyle;
namespace TM = TimeManagement;

SRStationEvent::SRStationEvent() = default;
SRStationEvent::~SRStationEvent() = default;

void SRStationEvent::InitFromTable(const TWindowStyle& style) {
  SRStation::InitFromTable(style);
  meterTarget_ = TM::ReadInt(style, "activeMoney", 0);
  targetMultiplier_ = static_cast<float>(style.GetNumber("activeMultiplier", 1.0));
  maxGuests_ = TM::ReadInt(style, "maxBroadcasts", 0);
  ReadActivities(style);
  if (std::unique_ptr<TLuaTable> area{style.GetTable("eventArea")}) {
    const char* names[4] = {"x1", "y1", "x2", "y2"};
    bool named = area->Has("x1");
    // Only "x1" selects the named form; otherwise entries 1 to 4 are read in order.
    for (int i = 0; i < 4; ++i) eventArea_[i] = named ? area->GetInt(names[i], 0) : area->GetInt(i + 1, 0);
  }
  SetEnabled(false);
  PlayAnimation("Normal");
  ChangeState<SRStationEventStateSuspended>();
}

void SRStationEvent::ReadActivities(const TWindowStyle& style) {
  activities_.clear();
  std::unique_ptr<TLuaTable> list{style.GetTable("activity")};
  if (!list) return;
  int n = list->Length();
  for (int i = 1; i <= n; ++i) {
    std::unique_ptr<TLuaTable> entry = list->Table(i);
    // Entries that are not tables are skipped, so the indices used by 1036 count only the
    // activities kept.
    if (!entry) continue;
    auto activity = std::make_unique<SREventActivity>();
    activity->ReadTable(TWindowStyle(entry.get()));
    // Invited guests find the stand by the activity's service.
    if (!activity->service.empty()) AddService(activity->service);
    activities_.push_back(std::move(activity));
  }
}

Lanternkit::TPoint SRStationEvent::GetServicePoint(Object::Id) const {
  // Without a level both draws are 0, and the point is the area's corner (x1, y1).
  double r1 = level_ ? level_->Random().Uniform() : 0;
  double r2 = level_ ? level_->Random().Uniform() : 0;
  // The +1 includes the far edge: with x1 10, x2 19 and a draw of 0.5 the result is 10 + 5 = 15,
  // relative to the station's position.
  float x = static_cast<float>(eventArea_[0] + static_cast<int>(r1 * (eventArea_[2] - eventArea_[0] + 1)));
  float y = static_cast<float>(eventArea_[1] + static_cast<int>(r2 * (eventArea_[3] - eventArea_[1] + 1)));
  return GetPosition() + Lanternkit::TPoint{x, y};
}

// --- the meter ---

void SRStationEvent::AddToMeter(int amount) { meter_ += amount; }

int SRStationEvent::MeterLevel() const {
  // A stand without a target is always full.
  int percent = meterTarget_ > 0 ? static_cast<int>(static_cast<double>(meter_) / meterTarget_ * 100) : 100;
  // The truncated percent is cut into thirds: 32 gives 0, 33 gives 1, and 66 and 98 give 2. 99 is
  // held at 2 where 99/33 would give 3, so level 3 needs 100 or more; the clamp catches negative
  // or overfull meters.
  int level = percent == 99 ? 2 : percent / 33;
  return std::clamp(level, 0, 3);
}

void SRStationEvent::ShowMeterLevel(bool evenIfShown) {
  int level = MeterLevel();
  // shownLevel_ starts at -1, so the first call always plays.
  if (!evenIfShown && level == shownLevel_) return;
  shownLevel_ = level;
  char name[16];
  std::snprintf(name, sizeof name, "Level_%d", level);
  PlayAnimation(name);
}

// --- the event ---

SREventActivity* SRStationEvent::FindActivity(const std::string& name) const {
  for (const auto& activity : activities_)
    if (activity->name == name) return activity.get();
  return nullptr;
}

SREventActivity* SRStationEvent::GetCurrentActivity() const { return Object::FindAs<SREventActivity>(currentActivity_); }

bool SRStationEvent::StartActivity(const std::string& name) {
  SREventActivity* activity = FindActivity(name);
  if (!activity || !IsInState<SRStationEventStateReady>() || !level_) return false;
  currentActivity_ = activity->GetId();
  PlayAnimation(activity->name);
  // The excess carries over: meter 130 with target 100 leaves 30. The target grows only
  // afterwards, so 100 with multiplier 1.5 becomes 150, truncated to an int.
  meter_ -= meterTarget_;
  // Cleared before inviting, because accepting guests answer within the sends below.
  acceptedGuests_.clear();
  PlayAnimation("Broadcasting");
  NotifyTutorial(SRTutorialEvents::kEventStarted);
  Core::TelegramPayload invitation = Core::TelegramPayload::ObjectOf(activity);
  // A local copy, so the loop runs over the list as it stood when inviting began.
  std::vector<Object::Id> guests = level_->GetCustomers();
  for (Object::Id guest : guests) {
    SendTo(guest, MSG_EVENT_INVITATION, invitation);  // an accepting guest answers 1018 at once
    // Checked after each send, so the first guest is always invited, even when maxGuests_ is 0.
    if (GetAcceptedCount() >= maxGuests_) break;
  }
  SendTo(level_->GetId(), MSG_EVENT_INVITATION, invitation);
  meterTarget_ = static_cast<int>(targetMultiplier_ * static_cast<float>(meterTarget_));
  // Starts the arrival clock that GuestsAssembled reads.
  waitingSince_ = Now();
  ChangeState<SRStationEventStateWaitingCustomers>();
  return true;
}

void SRStationEvent::CountAcceptance(Object::Id guest) {
  // A repeated acceptance from the same guest is counted once.
  if (std::find(acceptedGuests_.begin(), acceptedGuests_.end(), guest) == acceptedGuests_.end())
    acceptedGuests_.push_back(guest);
}

void SRStationEvent::DropGoneGuests() {
  // A guest still walking is kept; only one that is both absent and no longer findable is dropped.
  std::erase_if(acceptedGuests_, [this](Object::Id id) { return !IsPresent(id) && !Object::Find(id); });
}

bool SRStationEvent::GuestsAssembled() const {
  int present = 0;
  for (Object::Id id : present_)
    if (Object::Find(id)) ++present;
  // Counts present ids that are still findable, including any that never accepted. With no
  // acceptances this is true at once.
  return present >= GetAcceptedCount() || Now() - waitingSince_ > kArrivalLimitMs;
}

void SRStationEvent::RunMiniGame() {
  // Those who did not make it in time are not counted.
  std::erase_if(acceptedGuests_, [this](Object::Id id) { return !IsPresent(id); });
  NotifyTutorial(SRTutorialEvents::kEventGuestArrived);
  miniGameRunning_ = true;
  miniGameSince_ = Now();
  if (level_) SendTo(level_->GetId(), MSG_RUN_EVENT_MINIGAME);
  // Suspended watches both the overdue limit and 1039 while the mini-game runs.
  ChangeState<SRStationEventStateSuspended>();
}

bool SRStationEvent::MiniGameOverdue() const { return miniGameRunning_ && Now() - miniGameSince_ > kMiniGameLimitMs; }

void SRStationEvent::FinishEvent(int points) {
  miniGameRunning_ = false;
  if (level_) {
    std::vector<Object::Id> guests = level_->GetCustomers();
    for (Object::Id guest : guests) SendTo(guest, MSG_EVENT_OVER);
    SendTo(level_->GetId(), MSG_EVENT_OVER, Core::TelegramPayload::Integer(points));
  }
  ForgetGuests();
  // Meter amounts kept arriving during the event, so the stand may go straight back to Ready.
  if (IsMeterFull()) {
    ChangeState<SRStationEventStateReady>();
  } else {
    ChangeState<SRStationEventStateNormal>();
  }
}

void SRStationEvent::ForgetGuests() {
  // Clears the base lists directly, without calling Leave or RemoveIncoming for each guest.
  present_.clear();
  incoming_.clear();
  assignedCount_ = 0;
  acceptedGuests_.clear();
}

// --- states ---

namespace {

bool AddAmount(SRStationEvent& station, const Telegram& telegram) {
  // Only meter amounts are handled; false leaves the telegram unhandled for the caller.
  if (telegram.message != MSG_EVENT_METER_AMOUNT) return false;
  station.AddToMeter(static_cast<int>(telegram.payload.AsInteger()));
  return true;
}

// 1036 names the activity by its object (a payload of the stand's activities) or its index.
std::string ActivityNameOf(const SRStationEvent& station, const Telegram& telegram) {
  // An object payload wins, and an integer is a 0-based index into the kept activities. Any other
  // payload, or an index out of range, gives an empty name.
  if (auto* activity = telegram.payload.AsObject<SREventActivity>()) return activity->name;
  if (telegram.payload.GetKind() == Core::TelegramPayload::Kind::kInteger) {
    int64_t index = telegram.payload.AsInteger();
    const auto& activities = station.GetActivities();
    if (index >= 0 && index < static_cast<int64_t>(activities.size())) return activities[static_cast<size_t>(index)]->name;
  }
  return {};
}

}  // namespace

void SRStationEventStateNormal::OnEnter(SRStationEvent& station) { station.ShowMeterLevel(true); }

bool SRStationEventStateNormal::OnMessage(SRStationEvent& station, const Telegram& telegram) {
  if (!AddAmount(station, telegram)) return false;
  // Amounts redraw the picture only when its level changes. Once the stand is in Ready, further
  // amounts no longer change the picture.
  station.ShowMeterLevel(false);
  if (station.IsMeterFull()) station.ChangeState<SRStationEventStateReady>();
  return true;
}

bool SRStationEventStateReady::OnMessage(SRStationEvent& station, const Telegram& telegram) {
  switch (telegram.message) {
    case TM::MSG_STATION_CLICKED:
      // A click only tells the level and plays a sound; the chosen activity arrives later as 1036.
      if (TM::TMLevel* level = station.GetLevel()) station.SendTo(level->GetId(), MSG_EVENT_READY_CLICKED);
      station.PlaySound(SRStation::kClickSound);
      return true;
    case MSG_EVENT_ACCEPTED:
      station.CountAcceptance(telegram.sender);
      return true;
    case MSG_EVENT_START_ACTIVITY:
      // Reported handled whether or not the activity started.
      station.StartActivity(ActivityNameOf(station, telegram));
      return true;
    default:
      return AddAmount(station, telegram);
  }
}

void SRStationEventStateWaitingCustomers::OnExecute(SRStationEvent& station) {
  // Prunes and checks on each tick, which is how the arrival limit ends the wait when nobody
  // comes.
  station.DropGoneGuests();
  if (station.GuestsAssembled()) station.RunMiniGame();
}

bool SRStationEventStateWaitingCustomers::OnMessage(SRStationEvent& station, const Telegram& telegram) {
  switch (telegram.message) {
    case MSG_GUEST_AT_STATION:
      station.Arrive(telegram.sender);
      station.SendTo(telegram.sender, MSG_WAIT_FOR_EVENT);
      if (TM::TMLevel* level = station.GetLevel())
        level->Send(0, telegram.sender, level->GetId(), MSG_GUEST_REACHED_EVENT);
      // Checked at once, so the last arrival starts the mini-game without waiting for the next
      // tick.
      if (station.GuestsAssembled()) station.RunMiniGame();
      return true;
    case MSG_EVENT_ACCEPTED:  // a guest accepting late (it was walking when invited)
      station.CountAcceptance(telegram.sender);
      return true;
    default:
      return AddAmount(station, telegram);
  }
}

void SRStationEventStateSuspended::OnExecute(SRStationEvent& station) {
  // Scores 0 once the mini-game overruns; MiniGameOverdue is false when no mini-game is running.
  if (station.MiniGameOverdue()) station.FinishEvent(0);
}

bool SRStationEventStateSuspended::OnMessage(SRStationEvent& station, const Telegram& telegram) {
  switch (telegram.message) {
    case MSG_PLAY_STARTS:  // before play only: a running mini-game ends with 1039
      // Play starting during a running mini-game leaves the stand suspended.
      if (!station.IsMiniGameRunning()) station.ChangeState<SRStationEventStateNormal>();
      return true;
    case MSG_EVENT_OVER:
      // A 1039 that arrives with no mini-game running is ignored.
      if (station.IsMiniGameRunning()) station.FinishEvent(static_cast<int>(telegram.payload.AsInteger()));
      return true;
    default:
      return AddAmount(station, telegram);
  }
}

}  // namespace KIV::Sunreef
