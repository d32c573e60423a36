// Walking a planned path: steps, waypoints, carry-over, arrival, re-planning and the callbacks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "kiv/core/graphnavigation/DestinationManager.h"
#include "kiv/core/graphnavigation/NavGraph.h"

using namespace KIV::Core::GraphNavigation;
using Lanternkit::TPoint;
using Points = std::vector<TPoint>;

namespace {

struct Body : DestinationManager::Walker {
  TPoint GetPosition() const override { return position; }
  void SetPosition(const TPoint& p) override { position = p; }
  TPoint position;
};

// Counts its runs and can run a hook (which may replace or destroy things).
struct CountingAction : DestinationManager::Action {
  explicit CountingAction(int* counter, std::function<void(DestinationManager&)> hook = nullptr)
      : runs(counter), onRun(std::move(hook)) {}
  void Run(DestinationManager& manager) override {
    ++*runs;
    if (onRun) onRun(manager);
  }
  int* runs;
  std::function<void(DestinationManager&)> onRun;
};

// An L-shaped corridor: 0 (0,0) -> 1 (100,0) -> 2 (100,100), both ways.
NavGraph Corridor() {
  NavGraph graph;
  graph.AddNode(NavGraphNode(0, {0, 0}));
  graph.AddNode(NavGraphNode(1, {100, 0}));
  graph.AddNode(NavGraphNode(2, {100, 100}));
  for (auto [a, b] : {std::pair{0, 1}, std::pair{1, 2}}) {
    graph.AddEdge(GraphEdge(a, b));
    graph.AddEdge(GraphEdge(b, a));
  }
  return graph;
}

class GraphWalk : public testing::Test {
 protected:
  GraphWalk() : manager_(&body_, {20, 20}) {
    manager_.SetCarryOver(true);
    manager_.SetAction(new CountingAction(&arrivals_), DestinationManager::kReachedDestination);
    manager_.SetAction(new CountingAction(&waypoints_), DestinationManager::kReachedPoint);
  }
  void ExpectFinite() {
    EXPECT_TRUE(std::isfinite(body_.position.x) && std::isfinite(body_.position.y));
    EXPECT_TRUE(std::isfinite(manager_.GetDirection().x) && std::isfinite(manager_.GetDirection().y));
  }

  NavGraph graph_ = Corridor();
  Body body_;
  DestinationManager manager_;
  int arrivals_ = 0;
  int waypoints_ = 0;
};

}  // namespace

TEST_F(GraphWalk, GoToPlansThePathAndFacesTheFirstWaypoint) {
  body_.position = {0, -10};
  manager_.GoTo({103, 104}, graph_);
  EXPECT_EQ(manager_.GetWaypoints(), (Points{{0, 0}, {100, 0}, {100, 100}, {103, 104}}));
  EXPECT_EQ(manager_.GetDirection(), (TPoint{0, 1}));
  EXPECT_EQ(manager_.GetDestination(), (TPoint{103, 104}));
}

TEST_F(GraphWalk, UpdatesStepAlongTheWaypointsAndCarryTimeOverCorners) {
  body_.position = {0, 0};
  manager_.GoTo({100, 100}, graph_);
  EXPECT_EQ(manager_.GetDirection(), (TPoint{0, 0})) << "standing on the first waypoint";
  struct Frame {
    double seconds;
    TPoint position;
    size_t waypointsLeft;
    int waypointCalls, arrivals;
  };
  const Frame frames[] = {
      {1.0, {0, 0}, 3, 1, 0},      // on the first waypoint: reached at once, now heading east
      {1.0, {20, 0}, 3, 1, 0},     // 20 units a second
      {4.5, {100, 80}, 2, 2, 0},   // the corner after 80 of 90 units; then 4.5 × 80 / 90 s northwards
      {1.0, {100, 100}, 2, 2, 0},  // exactly on node 2, not yet reached
      {1.0, {100, 100}, 1, 3, 0},  // node 2 reached; the end point lies on it
      {1.0, {100, 100}, 0, 3, 0},  // the end point reached
      {1.0, {100, 100}, 0, 3, 1},  // arrival
  };
  for (const auto& frame : frames) {
    manager_.Update(frame.seconds);
    EXPECT_EQ(body_.position, frame.position) << frame.position.x << "," << frame.position.y;
    EXPECT_EQ(manager_.GetWaypoints().size(), frame.waypointsLeft);
    EXPECT_EQ(waypoints_, frame.waypointCalls);
    EXPECT_EQ(arrivals_, frame.arrivals);
    ExpectFinite();
  }
  EXPECT_EQ(manager_.GetDirection(), (TPoint{0, 0}));
}

TEST_F(GraphWalk, WithoutCarryOverAWaypointEndsTheFrame) {
  manager_.SetCarryOver(false);
  body_.position = {90, 0};
  manager_.GoTo({100, 100}, graph_);  // nearest node 1: [node 1, node 2, end]
  manager_.Update(1.0);
  EXPECT_EQ(body_.position, (TPoint{100, 0}));
  EXPECT_EQ(manager_.GetDirection(), (TPoint{0, 1}));
  EXPECT_EQ(waypoints_, 1);
}

TEST_F(GraphWalk, NoTimeMeansNoMovement) {
  body_.position = {0, 0};
  manager_.GoTo({100, 0}, graph_);
  manager_.Update(1.0);
  for (double seconds : {0.0, -1.0, std::nan("")}) manager_.Update(seconds);
  EXPECT_EQ(body_.position, (TPoint{0, 0}));
  EXPECT_EQ(arrivals_, 0);
}

TEST_F(GraphWalk, AnUpdateWithNoWaypointsArrivesAtTheDestination) {
  body_.position = {7, 7};
  manager_.Update(0.5);
  EXPECT_EQ(body_.position, (TPoint{0, 0})) << "the destination, never set: the origin";
  EXPECT_EQ(arrivals_, 1);
}

TEST_F(GraphWalk, ReplanningKeepsTheWaypointAlreadyHeadedFor) {
  body_.position = {0, 0};
  manager_.GoTo({100, 100}, graph_);
  manager_.Update(1.0);
  manager_.Update(2.5);
  ASSERT_EQ(body_.position, (TPoint{50, 0}));
  // Halfway, nodes 0 and 1 are equally near: the new path starts at node 0, behind the walker, but the
  // walk keeps heading for node 1.
  manager_.GoTo({100, 100}, graph_);
  EXPECT_EQ(manager_.GetWaypoints(), (Points{{100, 0}, {100, 100}, {100, 100}}));
  EXPECT_EQ(manager_.GetDirection(), (TPoint{1, 0}));
  // A new destination whose path does not pass node 1 turns the walker round.
  manager_.GoTo({-10, 0}, graph_);
  EXPECT_EQ(manager_.GetWaypoints(), (Points{{0, 0}, {-10, 0}}));
  EXPECT_EQ(manager_.GetDirection(), (TPoint{-1, 0}));
}

TEST_F(GraphWalk, AGraphWithoutNodesWalksStraightToTheDestination) {
  NavGraph empty;
  body_.position = {0, 0};
  manager_.GoTo({30, 40}, empty);
  EXPECT_EQ(manager_.GetWaypoints(), (Points{{30, 40}}));
  manager_.Update(1.0);
  EXPECT_FLOAT_EQ(body_.position.x, 12);
  EXPECT_FLOAT_EQ(body_.position.y, 16);
  // Standing on the destination: a zero-length direction, no NaN, arrival two frames later.
  body_.position = {30, 40};
  manager_.GoTo({30, 40}, empty);
  EXPECT_EQ(manager_.GetDirection(), (TPoint{0, 0}));
  manager_.Update(1.0);
  manager_.Update(1.0);
  EXPECT_EQ(arrivals_, 1);
  EXPECT_EQ(body_.position, (TPoint{30, 40}));
  ExpectFinite();
}

TEST_F(GraphWalk, ActionsMayReplanReplaceThemselvesOrDestroyTheManager) {
  // The waypoint action replaces itself; the destination action starts a new walk.
  int replaced = 0, rewalks = 0;
  manager_.SetAction(new CountingAction(&waypoints_,
                                        [&](DestinationManager& m) {
                                          m.SetAction(new CountingAction(&replaced), DestinationManager::kReachedPoint);
                                        }),
                     DestinationManager::kReachedPoint);
  manager_.SetAction(new CountingAction(&rewalks,
                                        [&](DestinationManager& m) {
                                          if (rewalks == 1) m.GoTo({0, 0}, graph_);
                                        }),
                     DestinationManager::kReachedDestination);
  body_.position = {0, 0};
  manager_.GoTo({100, 0}, graph_);
  for (int i = 0; i < 40; ++i) manager_.Update(0.5);
  EXPECT_EQ(waypoints_, 1);
  EXPECT_GE(replaced, 1);
  EXPECT_GE(rewalks, 2);
  EXPECT_EQ(body_.position, (TPoint{0, 0}));

  // A waypoint action that destroys its own manager ends the update there.
  Body other;
  auto owned = std::make_unique<DestinationManager>(&other, TPoint{20, 20});
  owned->SetCarryOver(true);
  int destroyedRuns = 0;
  owned->SetAction(new CountingAction(&destroyedRuns, [&](DestinationManager&) { owned.reset(); }),
                   DestinationManager::kReachedPoint);
  owned->GoTo({100, 0}, graph_);
  owned->Update(1.0);
  EXPECT_EQ(owned, nullptr);
  EXPECT_EQ(destroyedRuns, 1);
}
