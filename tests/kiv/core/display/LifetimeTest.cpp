// Objects removed or deleted by the code the tree walks call: the walk goes on without touching them.
#include <gtest/gtest.h>

#include "TestObjects.h"

using namespace DisplayTest;

namespace {

// Four boxes a to d under a root that owns them, all logging to one journal in the order they are
// updated.
struct Row {
  Journal journal;
  Group root{"root"};
  Box* boxes[4];
  Row() {
    const char* names[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i) {
      boxes[i] = new Box(names[i], 10, 10, &journal);
      root.AddChild(boxes[i]);
    }
  }
};

}  // namespace

TEST(TreeLifetime, UpdateWalkSurvivesChangesMadeByChildren) {
  struct Case {
    const char* what;
    // Installs the onUpdate hook before the walk; updates is the journal expected after one root
    // Update.
    void (*arrange)(Row&);
    Journal updates;
  };
  const Case cases[] = {
      {"child removes itself",
       [](Row& r) { r.boxes[1]->onUpdate = [](Box& b) { delete b.GetParent()->RemoveChildAt(1); }; },
       {"update:a", "update:b", "update:c", "update:d"}},
      {"child deletes itself without removal", [](Row& r) { r.boxes[1]->onUpdate = [](Box& b) { delete &b; }; },
       {"update:a", "update:b", "update:c", "update:d"}},
      {"child deletes a later sibling",
       [](Row& r) {
         // c is deleted before the walk reaches it, so it never logs, while d still does.
         Box* victim = r.boxes[2];
         r.boxes[1]->onUpdate = [victim](Box&) { delete victim; };
       },
       {"update:a", "update:b", "update:d"}},
      {"child deletes an earlier sibling",
       [](Row& r) {
         // a was already updated; deleting it shifts the list, yet c and d are neither skipped nor
         // updated twice.
         Box* victim = r.boxes[0];
         r.boxes[1]->onUpdate = [victim](Box&) { delete victim; };
       },
       {"update:a", "update:b", "update:c", "update:d"}},
      {"child adds a sibling (not updated this frame)",
       [](Row& r) {
         Journal* journal = &r.journal;
         // The new box goes in at index 0 during the walk and is not updated in this frame.
         r.boxes[0]->onUpdate = [journal](Box& b) { b.GetParent()->AddChildAt(new Box("new", 1, 1, journal), 0); };
       },
       {"update:a", "update:b", "update:c", "update:d"}},
      {"child empties the container",
       [](Row& r) { r.boxes[1]->onUpdate = [](Box& b) { b.GetParent()->DeleteAllChildren(); }; },
       {"update:a", "update:b"}},
  };
  // Each case builds a fresh Row, so hooks and deletions from one case never reach the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Row row;
    c.arrange(row);
    row.root.Update();
    EXPECT_EQ(row.journal, c.updates);
  }
}

TEST(TreeLifetime, ChildDeletingItsContainerEndsTheWalk) {
  Journal journal;
  auto* root = new Group("root");
  auto* inner = new Group("inner");
  auto* killer = new Box("killer", 1, 1, &journal);
  auto* after = new Box("after", 1, 1, &journal);
  root->AddChild(inner);
  inner->AddChild(killer);
  inner->AddChild(after);
  // Deleting root also deletes inner and after, which root owns, from inside root's own Update
  // call; "after" must not log.
  killer->onUpdate = [root](Box&) { delete root; };
  root->Update();  // must not touch the deleted containers
  EXPECT_EQ(journal, (Journal{"update:killer"}));
}

// The dialog is removed and deleted from its child's press handler. Because close declines,
// dispatch goes on to under, which takes the press, so the result is true and the deleted dialog's
// own handler never logs.
TEST(TreeLifetime, PressHandlerThatRemovesTheDialog) {
  Journal journal;
  Stage stage;
  auto* under = new Box("under", 100, 100, &journal);
  auto* dialog = new Group("dialog", &journal);
  auto* close = new Box("close", 100, 100, &journal);
  stage.AddChild(under);
  stage.AddChild(dialog);
  dialog->AddChild(close);
  close->answer = false;  // declines after closing, so the dispatch goes on
  close->onPress = [&stage, dialog](Box&) {
    stage.RemoveChild(dialog);
    delete dialog;
  };
  EXPECT_TRUE(stage.OnMousePress({5, 5}));
  EXPECT_EQ(journal, (Journal{"press:close", "press:under"}));
  EXPECT_EQ(stage.ChildCount(), 1);
}

// LiveCount counts live objects: root, inner, a and b make four, and leaving the scope deletes the
// whole subtree through root.
TEST(TreeLifetime, ContainerOwnsAndDeletesItsChildren) {
  size_t before = KIV::Core::Object::LiveCount();
  {
    Group root;
    auto* inner = new Group();
    root.AddChild(inner);
    inner->AddChild(new Box("a"));
    inner->AddChild(new Box("b"));
    EXPECT_EQ(KIV::Core::Object::LiveCount(), before + 4);
  }
  EXPECT_EQ(KIV::Core::Object::LiveCount(), before);
}

TEST(TreeLifetime, ChildListOperations) {
  Group a("a"), b("b");
  auto* child = new Box("child");
  // A null child is refused.
  EXPECT_FALSE(a.AddChild(nullptr));
  a.AddChild(child);
  EXPECT_FALSE(b.RemoveChild(child));  // not b's child: nothing changes
  EXPECT_EQ(child->GetParent(), &a);
  // Adding a child that already has a parent takes it from that parent.
  b.AddChild(child);  // moves
  EXPECT_EQ(a.ChildCount(), 0);
  EXPECT_EQ(child->GetParent(), &b);
  // Out-of-range indices give null and change nothing.
  EXPECT_EQ(b.ChildAt(-1), nullptr);
  EXPECT_EQ(b.ChildAt(1), nullptr);
  EXPECT_EQ(b.RemoveChildAt(5), nullptr);
  EXPECT_EQ(b.ChildCount(), 1);
  EXPECT_TRUE(b.RemoveChild(child));
  EXPECT_EQ(child->GetParent(), nullptr);
  // Once removed, the child has no owner, so the test deletes it.
  delete child;
}

TEST(TreeLifetime, ContainerCannotContainItself) {
  Group root;
  auto* inner = new Group();
  root.AddChild(inner);
  // Adding an ancestor or the container itself would make a cycle, so both calls fail and leave
  // the tree as it was.
  EXPECT_FALSE(inner->AddChild(&root));
  EXPECT_FALSE(inner->AddChild(inner));
  EXPECT_EQ(root.GetParent(), nullptr);
  EXPECT_EQ(inner->ChildCount(), 0);
}

namespace {

// Records every tree and stage notification it gets, in order.
class StageWatcher : public Box {
 public:
  using Box::Box;
  void OnAddedToStage(Stage* stage) override { log.push_back(stage ? "added" : "added-null"); }
  void OnRemovedFromStage(Stage*) override { log.push_back("removed"); }
  void OnAdded() override { log.push_back("onadded"); }
  void OnRemoved() override { log.push_back("onremoved"); }
  std::vector<std::string> log;
};

}  // namespace

// Adding to a parent that is not on a stage sends only OnAdded. Adding that parent to the stage
// later sends OnAddedToStage, with a non-null stage, down to the leaf, and removal sends
// OnRemovedFromStage.
TEST(TreeLifetime, StageNotificationsReachDescendants) {
  Stage stage;
  auto* branch = new Group();
  auto* leaf = new StageWatcher("leaf");
  branch->AddChild(leaf);
  EXPECT_EQ(leaf->log, (std::vector<std::string>{"onadded"}));
  stage.AddChild(branch);
  EXPECT_EQ(leaf->log, (std::vector<std::string>{"onadded", "added"}));
  stage.RemoveChild(branch);
  EXPECT_EQ(leaf->log, (std::vector<std::string>{"onadded", "added", "removed"}));
  delete branch;
}

namespace {

class LeavesWithTheStage : public Box {
 public:
  using Box::Box;
  // Deletes itself while its parent leaves the stage; the test expects the parent's child list to
  // drop it.
  void OnRemovedFromStage(Stage*) override { delete this; }
};

class GoneOnArrival : public Group {
 public:
  // Deletes itself as soon as it is added.
  void OnAdded() override { delete this; }
};

}  // namespace

TEST(TreeLifetime, ObjectsDeletedByTheirOwnNotifications) {
  Stage stage;
  auto* branch = new Group();
  branch->AddChild(new LeavesWithTheStage("a"));
  branch->AddChild(new Box("b"));
  stage.AddChild(branch);
  EXPECT_TRUE(stage.RemoveChild(branch));
  // Only b is left, so the child that deleted itself during the removal is gone from the list.
  EXPECT_EQ(branch->ChildCount(), 1);
  delete branch;

  // AddChild still reports success even though the child deleted itself, and the stage ends up
  // empty.
  EXPECT_TRUE(stage.AddChild(new GoneOnArrival()));
  EXPECT_EQ(stage.ChildCount(), 0);
}
