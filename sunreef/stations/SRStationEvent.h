// An event stand ("Bar", "DanceArea", "BeachCart"): a meter fills with the amounts the level sends
// it; when full, the player starts one of its activities, the stand invites the level's guests,
// waits for those who accepted to arrive, and asks the level to run the activity's mini-game. When
// the mini-game is over (1039 with its points, or a time limit as if it scored 0) it sends the
// guests away, tells the level, and starts filling again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kiv/core/base/Object.h"
#include "sunreef/stations/SREventActivity.h"
#include "sunreef/stations/SRStation.h"

namespace KIV::Sunreef {

class SRStationEvent : public SRStation {
  KIV_OBJECT_TYPE(SRStationEvent, SRStation)

 public:
  // Accepted guests that have not arrived after this long are not waited for.
  static constexpr int kArrivalLimitMs = 30000;
  // A mini-game that has not answered after this long on the level's clock counts as scored 0.
  static constexpr int kMiniGameLimitMs = 45000;

  SRStationEvent();
  ~SRStationEvent() override;

  // The station keys, then "activeMoney", "activeMultiplier", "maxBroadcasts", "activity",
  // "eventArea"; the mouse is off until play starts; "Normal"; suspended.
  void InitFromTable(const Lanternkit::TWindowStyle& style) override;
  int UpgradeGoalType() const override { return -1; }
  // A random spot of the event area (two draws of the level's generator).
  Lanternkit::TPoint GetServicePoint(Object::Id guest) const override;

  // --- the meter ---
  void AddToMeter(int amount);
  int GetMeter() const { return meter_; }
  int GetMeterTarget() const { return meterTarget_; }
  bool IsMeterFull() const { return meter_ >= meterTarget_; }
  // The meter's picture level 0 to 3 (a target of 0 or less counts as full).
  int MeterLevel() const;
  // Plays "Level_<n>" when the meter's level differs from the one shown.
  void ShowMeterLevel(bool evenIfShown);

  // --- the event ---
  const std::vector<std::unique_ptr<SREventActivity>>& GetActivities() const { return activities_; }
  SREventActivity* FindActivity(const std::string& name) const;
  SREventActivity* GetCurrentActivity() const;
  // The 1036 step: chooses the activity, invites the guests and waits for them; false (nothing
  // happens) when the stand is not ready or has no activity of that name.
  bool StartActivity(const std::string& name);
  void CountAcceptance(Object::Id guest);
  int GetAcceptedCount() const { return static_cast<int>(acceptedGuests_.size()); }
  int GetMaxGuests() const { return maxGuests_; }
  // The guests who accepted and are gone (left the level) are no longer waited for.
  void DropGoneGuests();
  // All accepted guests are here, or the arrival limit passed: the level runs the mini-game (1038).
  bool GuestsAssembled() const;
  void RunMiniGame();
  bool IsMiniGameRunning() const { return miniGameRunning_; }
  // The mini-game ran for longer than the limit without an answer.
  bool MiniGameOverdue() const;
  // The event is over: the guests and the level hear it (the level with the points), the stand
  // forgets its guests and fills again.
  void FinishEvent(int points);
  void ForgetGuests();

 private:
  void ReadActivities(const Lanternkit::TWindowStyle& style);

  int meter_ = 0;
  int meterTarget_ = 0;
  float targetMultiplier_ = 1.0f;
  int maxGuests_ = 0;
  std::vector<Object::Id> acceptedGuests_;
  std::vector<std::unique_ptr<SREventActivity>> activities_;  // in the script's order
  Object::Id currentActivity_ = 0;
  int eventArea_[4] = {0, 0, 0, 0};
  int shownLevel_ = -1;
  int waitingSince_ = 0;
  int miniGameSince_ = 0;
  bool miniGameRunning_ = false;
};

}  // namespace KIV::Sunreef
