// A destination manager moving a display object of the tree.
#include <gtest/gtest.h>

#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/core/graphnavigation/DisplayObjectWalker.h"
#include "kiv/core/graphnavigation/NavGraph.h"

using namespace KIV::Core;
using namespace KIV::Core::GraphNavigation;
using Lanternkit::TPoint;

namespace {
// Figure is the smallest drawable display object: its Draw does nothing, so the walker can move it
// without any rendering.
class Figure : public DisplayObject {
 public:
  void Draw(const TDrawSpec&) override {}
};
}  // namespace

TEST(DisplayObjectWalker, TheManagerMovesTheObjectInItsParentsCoordinates) {
  NavGraph graph;
  graph.AddNode(NavGraphNode(0, {10, 10}));
  graph.AddNode(NavGraphNode(1, {10, 50}));
  graph.AddEdge(GraphEdge(0, 1));
  Figure figure;
  figure.SetPosition(10, 0);
  DisplayObjectWalker walker(&figure);
  DestinationManager manager(&walker, {20, 20});
  manager.SetCarryOver(true);
  manager.GoTo({10, 60}, graph);
  // The figure at (10,0) first heads for node 0 at (10,10), which lies straight down.
  EXPECT_EQ(manager.GetDirection(), (TPoint{0, 1}));
  manager.Update(0.25);
  // The first step of 0.25 s moves the figure 5 units, from y 0 to y 5.
  EXPECT_EQ(figure.GetPosition(), (TPoint{10, 5}));
  // Twenty more steps cover 100 units, more than the 55 left on the walk 5→10→50→60, so the figure
  // must end on the goal itself.
  for (int i = 0; i < 20; ++i) manager.Update(0.25);
  EXPECT_EQ(figure.GetPosition(), (TPoint{10, 60}));
}
