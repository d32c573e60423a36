// Fixture levels for the resort's stations and staff: a resort level that answers what the level
// screen would (tutorial events, dialogs, upgrade points, the panic bonus, event mini-games), a test
// guest that speaks the stations' telegrams the way the resort's guests do, and helpers to build a
// level from a few stations and staff.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kiv/timemanagement/TMCustomer.h"
#include "sunreef/ProgressRecord.h"
#include "sunreef/staff/SREmployee.h"
#include "sunreef/stations/SRStationDropArea.h"
#include "tests/sunreef/support/SRLevelFixture.h"

namespace StationTests {

using KIV::Core::Object;
using KIV::Sunreef::SREmployee;
using KIV::TimeManagement::TMCustomer;

// A resort level that records what stations and staff ask of the level screen.
class SRStationTestLevel : public SRFixtures::SRTestLevel {
  KIV_OBJECT_TYPE(SRStationTestLevel, SRTestLevel)
 public:
  // The player's progress the next level keeps its upgrade levels in (stations read it as they load).
  static KIV::Sunreef::ProgressRecord* fixtureProgress;
  SRStationTestLevel() { SetProgress(fixtureProgress); }
  // The panic bonus, upgrade purchases (the points pay) and event mini-games (answered after
  // `miniGameAnswerMs`, or never when it is negative) are handled as the level screen does.
  bool HandleMessage(const KIV::Core::Telegram& telegram) override;
  void TutorialTrigger(int trigger) override { tutorialEvents.push_back(trigger); }
  void OpenDialog(const std::string& script, const std::vector<std::pair<std::string, std::string>>& parameters) override {
    dialogs.emplace_back(script, parameters);
  }
  void ShowUpgradePreview(const KIV::TimeManagement::TMUpgradeTag* tag) override { previewShown = tag != nullptr; }
  bool TutorialWasTold(int event) const;

  std::vector<int> tutorialEvents;
  std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> dialogs;
  bool previewShown = false;
  int miniGameAnswerMs = 2000;
  int miniGameScore = 7;
};

// A guest with the resort's side of the station telegrams: it walks to its station (or queue),
// waits there while its patience runs, is served, consumes, pays and moves on to its next wish or
// leaves; it waits on drop areas and activity rows and then does its activity by itself; it
// accepts event invitations that admit it. A guest out of patience leaves.
class SRTestGuest : public TMCustomer, public KIV::Sunreef::SRDropAreaGuest {
  KIV_OBJECT_TYPE(SRTestGuest, TMCustomer)
 public:
  void Start() override;
  void OnServiceServesItself() override;
  bool IsInActivity() const override { return inActivity; }
  void ShowPlacementMarker(bool shown) override { markerShown = shown; }
  // Follows an invitation that admits it.
  bool AcceptInvitation(const KIV::Core::Telegram& telegram, bool leaveStation);
  // Gives up its place at the station, shows the order, and walks to the next station or leaves.
  void MoveOn();
  void Leave();

  bool inActivity = false;
  bool markerShown = false;
  int age = 30;
  int served = 0;
  int spawnedAt = 0;
  int waitStart = 0;
  int activityWaitMs = 1500;  // a guest on a drop area is "dragged" onto it after this long
};

class StationFixture : public SRFixtures::SRLevelFixture {
 public:
  StationFixture();
  ~StationFixture();
  // A resort level of type SRStationTestLevel from the children and extra keys.
  SRStationTestLevel& BuildStations(const std::string& globals, const std::string& children,
                                    const std::string& extra = "", uint32_t seed = 1);
  SRStationTestLevel& Level() { return *level_; }
  // The player's progress of the levels this fixture builds.
  KIV::Sunreef::ProgressRecord progress;
  // Sends a telegram from `sender` (0: nobody) to `receiver` at once.
  void Send(Object::Id sender, Object::Id receiver, int message, KIV::Core::TelegramPayload payload = {});
  // Every station and employee of the level gets 3007 (play starts).
  void StartPlay();
  // Every station and employee of the level gets 3006 (the upgrade screen opens).
  void OpenUpgradeScreen();
  // A guest of the given type and style, at `at`, with its first wish's station chosen and started.
  SRTestGuest* SpawnGuest(const std::string& type, Lanternkit::TPoint at);
  // Runs frames until the predicate holds (at most `maxMs` of game time).
  template <class Predicate>
  bool RunFor(Predicate predicate, int maxMs = 60000) {
    return RunUntil(predicate, maxMs / 16 + 1);
  }

 private:
  SRStationTestLevel* level_ = nullptr;
};

// Styles shared by the station tests: services, items, the test guest and the staff.
extern const char* const kCommonStyles;

}  // namespace StationTests
