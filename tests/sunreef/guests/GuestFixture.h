// Fixture levels for the resort's guests: small stations that answer a guest's telegrams the way the
// resort's stations do (a chair with its queue, an activity area, an event station, a drag line, a
// rent counter), a level that keeps the chain as the scoring rules do, and helpers to spawn guests
// and run frames.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kiv/timemanagement/TMStation.h"
#include "kiv/timemanagement/TMStationQueue.h"
#include "sunreef/guests/SRCustomer.h"
#include "sunreef/stations/SREventActivity.h"
#include "sunreef/guests/SRPlacementArea.h"
#include "sunreef/guests/SRServiceTerms.h"
#include "tests/sunreef/support/SRLevelFixture.h"

namespace GuestTests {

using KIV::Core::Object;
using KIV::Core::Telegram;
using KIV::Core::TelegramPayload;
using KIV::Sunreef::SRCustomer;
using Lanternkit::TPoint;
namespace TM = KIV::TimeManagement;
namespace SR = KIV::Sunreef;

// Keeps the chain as the running level does (a chain step per MSG_CHAIN_SERVICE).
class GuestLevel : public SRFixtures::SRTestLevel {
  KIV_OBJECT_TYPE(GuestLevel, SRTestLevel)
 public:
  bool HandleMessage(const Telegram& telegram) override;
  // The payloads of a message as numbers (ratings are real numbers).
  std::vector<double> ReceivedNumbers(int message) const;
  std::vector<std::pair<int, double>> numbers;
  // A tutorial that only listens: every trigger raised while `tutorial` is set, in order.
  bool IsTutorialRunning() const override { return tutorial; }
  void TutorialTrigger(int trigger) override { triggers.push_back(trigger); }
  bool tutorial = false;
  std::vector<int> triggers;
};

// A chair: registers a guest dropped on it (1031), seats an arriving guest (1003 → 1007), lets it go
// (1012) and then calls the front of its queue (1013); a click (1) is counted.
class GuestChair : public TM::TMStation, public SR::SRServiceTerms {
  KIV_OBJECT_TYPE(GuestChair, TMStation)
 public:
  // The station keys, then "consumeTimeMultiplier" and "image".
  void InitFromTable(const Lanternkit::TWindowStyle& style) override;
  bool HandleMessage(const Telegram& telegram) override;
  float GetConsumeTimeMultiplier() const override { return consumeTimeMultiplier; }
  float consumeTimeMultiplier = 1;
  std::vector<int> received;
  int clicks = 0;
};

// The line of a chair type: 1003 → a slot and 1025; 1012 → the line closes up and 1026 to the rest.
class GuestQueue : public TM::TMStationQueue {
  KIV_OBJECT_TYPE(GuestQueue, TMStationQueue)
 public:
  bool HandleMessage(const Telegram& telegram) override;
};

// An activity area: places in a line, an elliptic shape inside a box, exit positions and the gauge's
// factors; 1003 → 1014, 1012 → the guest leaves (its place may already be released).
class GuestDropArea : public TM::TMStation, public SR::SRPlacementArea {
  KIV_OBJECT_TYPE(GuestDropArea, TMStation)
 public:
  void InitFromTable(const Lanternkit::TWindowStyle& style) override;
  bool HandleMessage(const Telegram& telegram) override;
  void AddIncoming(Object::Id guest) override;
  void RemoveIncoming(Object::Id guest) override;
  void Leave(Object::Id guest) override;
  TPoint GetServicePoint(Object::Id guest) const override;
  bool HitTest(TPoint point, const KIV::Core::TDrawSpec& parentSpec, int mode) override;

  float GetIndicatorArea() const override { return indicatorArea; }
  float GetIndicatorSpeed() const override { return indicatorSpeed; }
  float GetWrongDropMultiplier() const override { return wrongDropMultiplier; }
  std::vector<SR::SRPlacementZone> GetPlacementZones() const override { return zones; }
  void ReleasePlace(Object::Id guest) override;
  TPoint NextExitPoint() override;

  float indicatorArea = 1, indicatorSpeed = 1, wrongDropMultiplier = 1;
  std::vector<SR::SRPlacementZone> zones;
  std::vector<TPoint> exits;
  size_t exitIndex = 0;
  TPoint placeOffset;
  int boxWidth = 100, boxHeight = 100;
  std::vector<Object::Id> places;  // 0: free
};

// An event with one activity: invites every guest of the level (1017), counts acceptances (1018),
// holds the guests that arrive (1003 → 1037) and ends the event (1039 to its guests).
class GuestEventStation : public TM::TMStation {
  KIV_OBJECT_TYPE(GuestEventStation, TMStation)
 public:
  // The station keys; its activity comes from "activity" (one table) and offers its service.
  void InitFromTable(const Lanternkit::TWindowStyle& style) override;
  bool HandleMessage(const Telegram& telegram) override;
  void Invite();
  void End();
  SR::SREventActivity activity;
  int accepted = 0;
};

// A drag line (1003 → 1028) or a rent counter (1003 → 1029): "answer" names the message.
class GuestLine : public TM::TMStation {
  KIV_OBJECT_TYPE(GuestLine, TMStation)
 public:
  void InitFromTable(const Lanternkit::TWindowStyle& style) override;
  bool HandleMessage(const Telegram& telegram) override;
  TPoint GetServicePoint(Object::Id guest) const override;
  int answer = 1028;
  TPoint offset;
};

// Registers the stations above, "GuestLevel" and the services the tests name.
void RegisterGuestTypes(KIV::Core::Game& game);

class GuestFixture : public testing::Test {
 public:
  GuestFixture();
  // Builds a GuestLevel from `children` of the game layer and `extra` level keys.
  GuestLevel& Build(const std::string& globals, const std::string& children, const std::string& extra = "",
                    uint32_t seed = 1);
  // A guest of that type at the point, with these wishes, started the way the factory starts one.
  SRCustomer* Spawn(const std::string& type, TPoint at, const std::vector<std::string>& wishes);
  void Frame(int ms = 16) { fixture.Frame(ms); }
  void Frames(int count, int ms = 16) { fixture.Frames(count, ms); }
  // Runs frames until the guest is in the state (by name) or gone; answers whether it got there.
  bool RunUntilState(Object::Id guest, const std::string& state, int maxFrames = 3000);
  // The guest's state name, or "gone".
  static std::string StateOf(Object::Id guest);
  void Send(Object::Id receiver, int message, TelegramPayload payload = {}, Object::Id sender = 0);
  template <class T>
  T* Find(const std::string& name) {
    return fixture.Find<T>(name);
  }
  KIV::Core::DisplayObjectContainer* GameLayer();

  SRFixtures::SRLevelFixture fixture;
  GuestLevel* level = nullptr;
};

// The guest styles every fixture level may use: speed 600, five hearts, a 2 s patience period.
std::string GuestStyle(const std::string& type, const std::string& services, const std::string& extra = "");

}  // namespace GuestTests
