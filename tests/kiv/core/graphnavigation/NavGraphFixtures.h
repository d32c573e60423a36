// The fixture graphs of tests/navigation/fixtures, reachable through the file layer as
// "navgraph/<name>.xml".
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/FileSystem.h"
#include "kiv/core/graphnavigation/NavGraph.h"
#include "tests/support/TestSupport.h"

namespace NavigationTest {

// Before each test the four fixture files are registered in the shared file index under
// "navgraph/<name>.xml". TearDown clears that singleton again, so no name carries over to the next
// test.
class FixtureGraphs : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"square", "messy", "oneway", "empty"}) {
      Lanternkit::TFileIndex::Instance().Insert(
          std::string("navgraph/") + name + ".xml",
          TestSupport::SourcePath(std::string("tests/kiv/core/graphnavigation/fixtures/") + name + ".xml"));
    }
  }
  void TearDown() override { Lanternkit::TFileIndex::Instance().Clear(); }

  // A failed load is recorded as a non-fatal failure that names the fixture, and the graph is
  // returned anyway.
  static KIV::Core::GraphNavigation::NavGraph Loaded(const char* name) {
    KIV::Core::GraphNavigation::NavGraph graph;
    EXPECT_TRUE(graph.Load(std::string("navgraph/") + name + ".xml")) << name;
    return graph;
  }
};

}  // namespace NavigationTest
