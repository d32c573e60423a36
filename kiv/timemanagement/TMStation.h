// A place in a level where guests are served: a sun chair, a bar, a cooking stand, a drop area, a
// queue. The station owns a state machine, knows the services it offers, how many guests it holds,
// where guests and staff stand and how many staff commands it accepts, and turns the mouse into
// telegrams to itself (1 press, 2 release, 3 hover start, 4 hover end). What its states do is the
// game's: the resort's stations derive from it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "kiv/core/agents/StateMachine.h"
#include "kiv/core/display/DisplayObjectContainer.h"

namespace Lanternkit {
class TWindowStyle;
}

namespace KIV::Core {
class Bitmap;
}

namespace KIV::TimeManagement {

class TMEmployee;
class TMHash;
class TMLevel;
class TMStationQueue;
class TMUpgradeTag;

class TMStation : public Core::DisplayObjectContainer {
  KIV_OBJECT_TYPE(TMStation, DisplayObjectContainer)

 public:
  // Clicks counted within one window of this length make a rapid click.
  static constexpr int kClickWindowMs = 500;

  TMStation();
  ~TMStation() override;

  // The display keys, then InitFromTable and InitUpgradeFromTable.
  void Init(const Lanternkit::TWindowStyle& style) override;
  virtual void InitFromTable(const Lanternkit::TWindowStyle& style);
  virtual void InitUpgradeFromTable(const Lanternkit::TWindowStyle& style);

  // Children, the state machine, then the click window.
  void Update() override;
  bool HandleMessage(const Core::Telegram& telegram) override;
  // The hovered station draws itself a second time, faintly and additively: its glow.
  void Draw(const Core::TDrawSpec& parentSpec) override;

  bool ProvidesService(const std::string& name) const { return services_.count(name) != 0; }
  const std::set<std::string>& GetServices() const { return services_; }
  void AddService(const std::string& name) { services_.insert(name); }

  // Guests on their way (incoming) and guests that have arrived (present), by id.
  virtual void AddIncoming(Object::Id guest);
  virtual void RemoveIncoming(Object::Id guest);
  virtual void Arrive(Object::Id guest);
  virtual void Leave(Object::Id guest);
  const std::vector<Object::Id>& GetIncoming() const { return incoming_; }
  const std::vector<Object::Id>& GetPresent() const { return present_; }
  bool IsPresent(Object::Id guest) const;
  bool IsIncoming(Object::Id guest) const;
  int GetAssignedCount() const { return assignedCount_; }
  int GetCapacity() const { return capacity_; }
  void SetCapacity(int capacity) { capacity_ = capacity; }

  // Bought (upgrade level not 0) and not full.
  virtual bool IsAvailable() const;
  // Both the station and the employee are bought; subclasses add their own rules.
  virtual bool CanBeServedBy(const TMEmployee& employee) const;
  // Asked when an employee reaches the reach point.
  virtual bool CanStartWork(const TMEmployee& employee) {
    (void)employee;
    return true;
  }

  virtual Lanternkit::TPoint GetReachPoint() const;
  virtual Lanternkit::TPoint GetServicePoint(Object::Id guest) const;
  Lanternkit::TPoint GetMarkAnchor() const;
  // Where staff stand to work the station: 12 below its origin.
  Lanternkit::TPoint GetStaffPoint() const;
  virtual bool IsQueue() const { return false; }

  virtual bool CanAcceptCommand() const { return commandCount_ < maxCommands_; }
  virtual void ResetCommands() { commandCount_ = 0; }
  void AddCommandCount() { ++commandCount_; }
  // Never below 0.
  void RemoveCommandCount() { commandCount_ = commandCount_ > 0 ? commandCount_ - 1 : 0; }
  int GetCommandCount() const { return commandCount_; }
  int GetMaxCommands() const { return maxCommands_; }
  int GetCommandPriority() const { return commandPriority_; }

  // Reads "patienceReductionTimeMultiplier" and "tipBonus", keeping the current values as defaults.
  virtual void ApplyUpgrade(const Lanternkit::TWindowStyle& table);
  // Plays a named animation on the picture when it is animated.
  virtual void PlayAnimation(const std::string& name);
  using DisplayObjectContainer::PlayAnimation;
  void SetImage(const std::string& name);
  Core::Bitmap* GetImage() const { return image_; }

  void CountClick() { ++clickCount_; }
  bool IsRapidClick() const { return clickCount_ > 2; }

  TMLevel* GetLevel() const { return level_; }
  Core::StateMachine& GetMachine() { return machine_; }
  bool IsQueued() const { return queued_; }
  TMStationQueue* GetQueue() const;
  TMUpgradeTag* GetUpgradeTag() const { return upgradeTag_; }
  // The upgrade level: -1 outside the upgrade system, 0 not bought, 1 and more bought.
  int GetUpgradeLevel() const;
  float GetPatienceReductionTimeMultiplier() const { return patienceReductionTimeMultiplier_; }
  int GetTipBonus() const { return tipBonus_; }
  const std::string& GetEmployeeDeliverAnim() const { return employeeDeliverAnim_; }
  Lanternkit::TPoint GetReachOffset() const { return reachPoint_; }
  Lanternkit::TPoint GetImageOffset() const { return imageOffset_; }

  // The station under the mouse pointer, or null.
  static TMStation* Hovered();
  static void ClearHovered();

  // What the simulation hash takes from the station (its state and its guests).
  virtual void HashInto(TMHash& hash) const;

  // Changes to the shared instance of a state class.
  template <class S>
  void ChangeState() {
    machine_.ChangeState(Core::StateRegistry::Shared<S>());
  }
  template <class S>
  bool IsInState() const {
    return machine_.IsInState<S>();
  }
  const char* StateName() const;
  // The picture or the upgrade badge is under the point (screen pixels): a press there is the
  // station's.
  virtual bool HitsPointer(Lanternkit::TPoint point);

 protected:
  bool HandleMouseMove(Lanternkit::TPoint point) override;
  bool HandleMousePress(Lanternkit::TPoint point) override;
  bool HandleMouseRelease(Lanternkit::TPoint point) override;
  void SendToSelf(int message, int delayMs = 0);

  TMLevel* level_ = nullptr;
  std::set<std::string> services_;
  int capacity_ = 0;
  int assignedCount_ = 0;
  std::vector<Object::Id> incoming_;
  std::vector<Object::Id> present_;
  bool queued_ = false;
  std::string queueName_;
  int maxCommands_ = 0;
  int commandCount_ = 0;
  int commandPriority_ = 0;
  Lanternkit::TPoint reachPoint_;
  Lanternkit::TPoint servicePoint_;
  Lanternkit::TPoint markPoint_;
  Lanternkit::TPoint imageOffset_;
  std::string employeeDeliverAnim_;
  float patienceReductionTimeMultiplier_ = 1.0f;
  int tipBonus_ = 0;
  Core::Bitmap* image_ = nullptr;          // a child
  TMUpgradeTag* upgradeTag_ = nullptr;     // a child, once created
  Core::StateMachine machine_{this};
  int clickCount_ = 0;
  int clickWindowStart_ = 0;
};

}  // namespace KIV::TimeManagement
