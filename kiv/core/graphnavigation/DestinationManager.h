// Moves one character along a path planned on the navigation graph, waypoint by waypoint, and calls
// back when a waypoint or the destination is reached.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Types.h"

namespace KIV::Core::GraphNavigation {

class NavGraph;

class DestinationManager {
 public:
  // A callback run with the manager when a waypoint or the destination is reached.
  class Action {
   public:
    virtual ~Action() = default;
    virtual void Run(DestinationManager& manager) = 0;
  };
  // The thing that walks: the character's position in level coordinates.
  class Walker {
   public:
    virtual ~Walker() = default;
    virtual Lanternkit::TPoint GetPosition() const = 0;
    virtual void SetPosition(const Lanternkit::TPoint& position) = 0;
  };
  enum ActionSlot : int { kReachedDestination = 0, kReachedPoint = 1, kActionSlots = 2 };

  // A waypoint nearer than this is reached.
  static constexpr float kReachDistance = 0.1f;

  DestinationManager(Walker* owner, Lanternkit::TPoint speed);
  ~DestinationManager();
  DestinationManager(const DestinationManager&) = delete;
  DestinationManager& operator=(const DestinationManager&) = delete;

  // Takes ownership of the action (null empties the slot); the previous one is destroyed, once it
  // has finished running if it is the one running now.
  void SetAction(Action* action, int slot);
  void SetAction(std::unique_ptr<Action> action, int slot) { SetAction(action.release(), slot); }
  void SetSpeed(Lanternkit::TPoint speed) { speed_ = speed; }
  // When set, the time left in a frame after a waypoint keeps the character moving in that frame.
  void SetCarryOver(bool carryOver) { carryOver_ = carryOver; }

  // Plans the walk from the owner's position to the destination. Re-planning while walking keeps
  // heading for the current waypoint when it lies on the new path. A graph without nodes gives a
  // straight walk.
  void GoTo(Lanternkit::TPoint destination, const NavGraph& graph);
  // Moves the owner by `seconds` of walking.
  void Update(double seconds);

  Lanternkit::TPoint GetDirection() const { return direction_; }
  Lanternkit::TPoint GetDestination() const { return destination_; }
  Lanternkit::TPoint GetSpeed() const { return speed_; }
  bool GetCarryOver() const { return carryOver_; }
  const std::vector<Lanternkit::TPoint>& GetWaypoints() const { return waypoints_; }
  Walker* GetOwner() const { return owner_; }

 private:
  // Runs a slot's action; false when the action destroyed this manager.
  bool RunAction(int slot);

  // One running action, on the call stack. Actions may replace themselves or destroy the manager;
  // whatever they replace or leave behind is kept alive here until the outermost run returns.
  struct RunFrame {
    RunFrame* outer = nullptr;
    bool managerDestroyed = false;
    std::vector<std::unique_ptr<Action>> keptAlive;
  };
  void Arrive();
  void HeadForFirstWaypoint(Lanternkit::TPoint from);

  Walker* owner_;
  Lanternkit::TPoint speed_;
  Lanternkit::TPoint destination_;
  Lanternkit::TPoint direction_;
  std::vector<Lanternkit::TPoint> waypoints_;  // still to visit, the current target first
  std::unique_ptr<Action> actions_[kActionSlots];
  bool carryOver_ = false;
  RunFrame* running_ = nullptr;  // the innermost running action
};

}  // namespace KIV::Core::GraphNavigation
