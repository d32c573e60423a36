/*
 * Walks its owner toward the front waypoint on each Update and fires slot actions on arrival. An
 * action may replace actions or destroy the manager mid-call, so each RunAction pushes a RunFrame
 * on the call stack. That frame holds displaced actions until the outermost run returns, and the
 * destructor hands its actions to it.
 */
#include "kiv/core/graphnavigation/DestinationManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "kiv/core/graphnavigation/NavGraph.h"
#include "kiv/core/graphnavigation/PathSearch.h"
#include "kiv/core/graphnavigation/Walking.h"

namespace KIV::Core::GraphNavigation {

using Lanternkit::TPoint;

namespace {
// Waypoint actions may re-plan; a frame never handles more waypoints than this.
constexpr int kMaxWaypointsPerUpdate = 4096;
}  // namespace

DestinationManager::DestinationManager(Walker* owner, TPoint speed) : owner_(owner), speed_(speed) {}

DestinationManager::~DestinationManager() {
  // The frame lives on RunAction's stack, so it outlives a manager destroyed from inside an
  // action.
  if (!running_) return;
  // Destroyed from inside an action: that action (and any outer one) is still running.
  running_->managerDestroyed = true;
  for (auto& action : actions_)
    if (action) running_->keptAlive.push_back(std::move(action));
}

void DestinationManager::SetAction(Action* action, int slot) {
  // Ownership is taken first, so an action given for a bad slot is still destroyed.
  std::unique_ptr<Action> incoming(action);
  if (slot < 0 || slot >= kActionSlots) return;
  // During a run, any replaced action, perhaps the one executing, is parked in the frame instead
  // of being destroyed.
  if (running_ && actions_[slot]) running_->keptAlive.push_back(std::move(actions_[slot]));
  actions_[slot] = std::move(incoming);
}

bool DestinationManager::RunAction(int slot) {
  Action* action = actions_[slot].get();
  if (!action) return true;
  RunFrame frame;
  frame.outer = running_;
  running_ = &frame;
  action->Run(*this);
  // Actions kept alive for an outer run must outlive it as well.
  if (frame.outer) {
    for (auto& kept : frame.keptAlive) frame.outer->keptAlive.push_back(std::move(kept));
    frame.outer->managerDestroyed = frame.outer->managerDestroyed || frame.managerDestroyed;
  }
  // The manager is gone, so return before touching running_; actions still in the frame are
  // destroyed only after Run has finished.
  if (frame.managerDestroyed) return false;
  running_ = frame.outer;
  return true;
}

void DestinationManager::HeadForFirstWaypoint(TPoint from) {
  direction_ = waypoints_.empty() ? TPoint{0, 0} : Normalized(waypoints_.front() - from);
}

void DestinationManager::GoTo(TPoint destination, const NavGraph& graph) {
  bool walking = !waypoints_.empty();
  TPoint current = walking ? waypoints_.front() : TPoint{};
  destination_ = destination;
  TPoint position = owner_ ? owner_->GetPosition() : TPoint{};
  bool found = FindPath(graph, position, destination, waypoints_);
  if (found && walking) {
    // New path A, B, C, D with current target C leaves C, D; if C is not on the new path, the
    // whole path stays.
    auto it = std::find(waypoints_.begin(), waypoints_.end(), current);
    if (it != waypoints_.end()) waypoints_.erase(waypoints_.begin(), it);
  }
  if (!found) {
    // A level without graph nodes: walk straight rather than jump to the destination.
    static bool reported = false;
    if (!reported) {
      Lanternkit::LogPrintf("Navigation graph has no nodes; characters walk in straight lines");
      reported = true;
    }
    waypoints_.assign(1, destination);
  }
  HeadForFirstWaypoint(position);
}

void DestinationManager::Arrive() {
  if (owner_) owner_->SetPosition(destination_);
  direction_ = {0, 0};
  RunAction(kReachedDestination);
}

void DestinationManager::Update(double seconds) {
  for (int pass = 0; pass < kMaxWaypointsPerUpdate; ++pass) {
    // Also stops for zero, negative or NaN time.
    if (!(seconds > 0)) return;
    if (waypoints_.empty()) {
      Arrive();
      return;
    }
    TPoint position = owner_ ? owner_->GetPosition() : TPoint{};
    TPoint waypoint = waypoints_.front();
    double distance = Distance(position, waypoint);
    TPoint step{static_cast<float>(seconds * speed_.x * direction_.x),
                static_cast<float>(seconds * speed_.y * direction_.y)};
    double stepLength = Length(step);
    // Still out of reach while at least a full step and the reach distance remain, so move by the
    // whole step.
    if (distance >= stepLength && distance >= kReachDistance) {
      if (owner_) owner_->SetPosition(position + step);
      return;
    }
    // The waypoint is reached.
    waypoints_.erase(waypoints_.begin());
    // Only intermediate waypoints snap the owner and run the point action; after the last one, the
    // empty list sends the next pass or Update to Arrive, which snaps to the destination.
    if (!waypoints_.empty()) {
      if (owner_) owner_->SetPosition(waypoint);
      HeadForFirstWaypoint(waypoint);
      if (!RunAction(kReachedPoint)) return;
    }
    // Without carry-over, or with a zero step from zero speed or direction, the frame ends at the
    // waypoint.
    if (!carryOver_ || !(stepLength > 0)) return;
    // Keep walking for the time the remaining distance took.
    seconds = seconds * distance / stepLength;
  }
}

}  // namespace KIV::Core::GraphNavigation
