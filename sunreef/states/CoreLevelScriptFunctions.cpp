// The script functions a level offers while it is the current screen; they are taken back when it
// is left.
#include "engine/script/Script.h"
#include "kiv/core/display/DisplayObject.h"
#include "kiv/core/display/Stage.h"
#include "kiv/core/shell/Game.h"
#include "kiv/timemanagement/TMMessages.h"
#include "sunreef/SRMessages.h"
#include "sunreef/states/StateCoreLevel.h"

namespace KIV::Sunreef::States {

namespace {

// Must name every function RegisterScriptFunctions registers: UnregisterScriptFunctions clears
// only the names in these lists and ContinuePlaying.
constexpr const char* kLevelFunctions[] = {"OpenObjectivesDialog", "OnObjectivesButtonOk", "RestartLevel",
                                           "ClearLevel",           "SendGameMessage",      "HideEventAnimation",
                                           "CompleteAllObjectives", "EndLevel"};
// Names other screens may have left behind for a level.
constexpr const char* kClearedOnExit[] = {"StartEvent", "Restart"};

// Null without a current game, in which case registering and unregistering do nothing.
Lanternkit::TScript* GameScript() {
  Core::Game* game = Core::Game::Current();
  return game ? game->Script() : nullptr;
}

}  // namespace

void StateCoreLevel::RegisterScriptFunctions() {
  Lanternkit::TScript* script = GameScript();
  if (!script) return;
  // Every function looks the level up by id: a script may keep one after the level is gone.
  Object::Id self = GetId();
  auto level = [self]() { return Object::FindAs<StateCoreLevel>(self); };
  script->RegisterFunction("OpenObjectivesDialog", [level](bool showResults) {
    if (StateCoreLevel* l = level()) l->OpenObjectivesDialog(showResults);
  });
  script->RegisterFunction("OnObjectivesButtonOk", [level]() {
    // Sent with no delay and sender 0 to the level itself, the telegram the level states take as
    // the objectives dialog's confirmation.
    if (StateCoreLevel* l = level()) l->Send(0, 0, l->GetId(), MSG_RESULTS_CONFIRMED);
  });
  script->RegisterFunction("RestartLevel", [level]() {
    if (StateCoreLevel* l = level()) l->Restart();
  });
  script->RegisterFunction("ClearLevel", [level]() {
    if (StateCoreLevel* l = level()) l->ClearLevel();
  });
  script->RegisterFunction("SendGameMessage", [level](double sender, double receiver, double message) {
    StateCoreLevel* l = level();
    // The negated comparisons reject negative ids and NaN alike; the doubles are then truncated,
    // so 3.7 becomes id 3.
    if (!l || !(sender >= 0) || !(receiver >= 0)) return;
    l->Send(0, static_cast<Object::Id>(sender), static_cast<Object::Id>(receiver), static_cast<int>(message));
  });
  script->RegisterFunction("HideEventAnimation", [level]() {
    StateCoreLevel* l = level();
    // Does nothing when the level is gone or the stage has no child named animEvent.
    if (Core::DisplayObject* event = l ? l->GetStage().FindChildByName("animEvent") : nullptr) event->SetVisible(false);
  });
  script->RegisterFunction("CompleteAllObjectives", [level]() {
    StateCoreLevel* l = level();
    if (!l) return;
    // Each goal is filled to its quantity, then one goal-progress telegram to the level itself
    // makes it handle the change.
    for (auto& goal : l->GetGoals()) goal.progress = goal.quantity;
    l->Send(0, l->GetId(), l->GetId(), TimeManagement::MSG_GOAL_PROGRESS);
  });
  script->RegisterFunction("EndLevel", [level](bool won) {
    StateCoreLevel* l = level();
    // A level that has ended ignores the call, so Win or Lose runs at most once through this
    // function.
    if (!l || l->HasEnded()) return;
    if (won)
      l->Win();
    else
      l->Lose();
  });
}

void StateCoreLevel::UnregisterScriptFunctions() {
  Lanternkit::TScript* script = GameScript();
  if (!script) return;
  for (const char* name : kLevelFunctions) script->ClearGlobal(name);
  for (const char* name : kClearedOnExit) script->ClearGlobal(name);
  script->ClearGlobal("ContinuePlaying");
}

}  // namespace KIV::Sunreef::States
