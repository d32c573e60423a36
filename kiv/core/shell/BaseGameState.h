// A screen of the game: a state of the game object's screen stack with its own stage, pausable
// clock, telegram dispatcher and task list, its music and an optional transition of its own.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "engine/core/Types.h"
#include "kiv/core/display/DisplayTypeRegistry.h"
#include "kiv/core/display/StageHost.h"
#include "kiv/core/agents/MessageDispatcher.h"
#include "kiv/core/agents/State.h"

namespace Lanternkit {
class TWindowStyle;
}

namespace KIV::Core {

class Game;
class Stage;

namespace Tweening {
class Tween;
}

// How a state wants to be shown when it becomes the top: a transition type and its settings.
struct TransitionDescription {
  DisplayCreateFunction create = nullptr;
  std::shared_ptr<Tweening::Tween> ease;  // null: linear
  float duration = 0;
  std::map<std::string, std::string> parameters;
  bool realTime = true;
};

class BaseGameState : public State, public StageHost {
  KIV_OBJECT_TYPE(BaseGameState, State)

 public:
  BaseGameState();
  ~BaseGameState() override;

  // Reads "name", "sound" and "transition" (read again after the children exist).
  void Init(const Lanternkit::TWindowStyle& style) override;
  // The same table once the state's display tree exists; reads the keys of Init again.
  virtual void InitAfterChildren(const Lanternkit::TWindowStyle& style) { Init(style); }
  void Enter(Object* owner) override;
  void Execute(Object* owner) override;
  void Exit(Object* owner) override;
  bool OnTelegram(Object* owner, const Telegram& telegram) override;
  void Resume(Object* owner) override;
  void Pause(Object* owner) override;

  virtual void Draw(Game& game);
  // Input: each answers whether it was handled. Points are in game pixels.
  virtual bool OnMouseRelease(Game& game, Lanternkit::TPoint point);
  virtual bool OnMousePress(Game& game, Lanternkit::TPoint point);
  virtual bool OnMouseMove(Game& game, Lanternkit::TPoint point);
  virtual bool OnNotify(Game& game);
  virtual bool OnMouseOther(Game& game, Lanternkit::TPoint point);
  virtual bool OnKeyPress(Game& game, int key, int flags);
  virtual bool OnKeyRelease(Game& game, int key);
  virtual bool OnCharacter(Game& game, int code);

  virtual const std::string& GetMusicName() const { return musicName_; }
  void SetMusicName(const std::string& name) { musicName_ = name; }
  // Sets the stage's horizontal scale to the game's aspect factor.
  virtual void OnFullScreenChanged(bool fullScreen);
  virtual void OnActivate();
  virtual void OnDeactivate();
  virtual void OnTransitionStarted();
  virtual void OnTransitionFinished();

  Stage& GetStage() { return *stage_; }
  Lanternkit::TClock& GetClock() override { return clock_; }
  MessageDispatcher& GetDispatcher() { return dispatcher_; }
  Lanternkit::TTaskList& GetTasks() { return tasks_; }
  const std::string& GetStateName() const { return name_; }
  bool IsDialog() const { return isDialog_; }
  void SetDialog(bool dialog) { isDialog_ = dialog; }
  bool MusicFollowsStack() const { return musicFollowsStack_; }
  void SetMusicFollowsStack(bool follows) { musicFollowsStack_ = follows; }
  const TransitionDescription* GetTransitionDescription() const { return transition_.get(); }

 private:
  void ApplyAspectScale();

  std::unique_ptr<TransitionDescription> transition_;
  std::unique_ptr<Stage> stage_;
  Lanternkit::TClock clock_;
  std::string name_;
  MessageDispatcher dispatcher_{&clock_};
  bool isDialog_ = false;
  // Declared after the clock: tasks may point at it.
  Lanternkit::TTaskList tasks_;
  std::string musicName_;
  bool musicFollowsStack_ = true;
};

}  // namespace KIV::Core
