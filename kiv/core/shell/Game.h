// The game object: the stack of screen states, the picture transition played at every change of
// the top state, the construction of states and display trees from script tables, the music stack,
// and the routing of frame ticks, drawing and input from the game window to the top state.
//
// Lifetimes: a state removed from the stack (also by its own handler, button command or transition
// end) is parked and released at the end of the frame; a transition that is replaced or finishes is
// retired and deleted after its own update has returned.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Types.h"
#include "kiv/core/display/DisplayServices.h"
#include "kiv/core/display/DisplayTypeRegistry.h"
#include "kiv/core/shell/MusicStack.h"
#include "kiv/core/base/Object.h"
#include "kiv/core/agents/StateMachine.h"

namespace Lanternkit {
class TLuaTable;
class TScript;
class TTexture;
class TWindowStyle;
}  // namespace Lanternkit

namespace KIV::Core {

class BaseGameState;
class DisplayObject;
class DisplayObjectContainer;
class Watermark;
class WidgetAccess;

namespace Tweening {
class Transition;
class Tween;
}  // namespace Tweening

using StateCreateFunction = std::shared_ptr<BaseGameState> (*)();

template <class T>
std::shared_ptr<BaseGameState> CreateStateOf() {
  return std::make_shared<T>();
}

class Game : public Object, public DisplayServices {
  KIV_OBJECT_TYPE(Game, Object)

 public:
  // Registers the shell's script functions and the engine layer's display types in `script` (the
  // window manager's script when null), runs "kiv/kivutilities.lua" there and registers
  // "BaseGameState". The music goes to `music` (the sound service when null).
  explicit Game(Lanternkit::TScript* script = nullptr, std::unique_ptr<MusicPlayer> music = nullptr);
  ~Game() override;

  static Game* Current();

  // --- frame, drawing, input (from the game window) ---
  void Update() override;
  virtual void Draw();
  virtual bool OnMouseRelease(Lanternkit::TPoint point);
  virtual bool OnMousePress(Lanternkit::TPoint point);
  virtual bool OnMouseMove(Lanternkit::TPoint point);
  virtual bool OnNotify();
  virtual bool OnMouseOther(Lanternkit::TPoint point);
  virtual bool OnKeyPress(int key, int flags);
  virtual bool OnKeyRelease(int key);
  virtual bool OnCharacter(int code);

  // --- the screen stack ---
  virtual void SwapScreen(std::shared_ptr<BaseGameState> state);
  virtual void PushScreen(std::shared_ptr<BaseGameState> state);
  virtual void PopScreen();
  virtual void PopAllScreens();
  // Leaves every screen and drops the transitions (before the game goes away).
  virtual void Shutdown();
  std::shared_ptr<BaseGameState> GetTopState() const;
  size_t ScreenCount() const { return machine_.Depth(); }
  BaseGameState* ScreenAt(size_t depthFromBottom) const;
  void OnTransitionFinished();

  // --- registries ---
  void RegisterState(const std::string& name, StateCreateFunction create);
  std::shared_ptr<BaseGameState> CreateState(const std::string& name) const;
  bool HasStateType(const std::string& name) const { return stateTypes_.count(name) != 0; }
  // The display-type registry, with the script constructor defined in the game's script host.
  void RegisterDisplayType(const std::string& name, DisplayCreateFunction create);

  // --- transitions ---
  void SetDefaultTransition(const std::string& typeName, std::map<std::string, std::string> parameters,
                            std::shared_ptr<Tweening::Tween> ease, float duration);
  Tweening::Transition* GetCurrentTransition() const { return currentTransition_; }
  Tweening::Transition* GetDefaultTransition() const { return defaultTransition_.get(); }
  // Pictures taken since start (tests count them).
  long CaptureCount() const { return captureCount_; }

  // --- building displays from scripts ---
  // Builds one object of `typeName` from table fields in script syntax ("image = 'a', center = {x =
  // 0, y = 0}"); keys they leave open come from the style table that the global `styleName` holds (none
  // when there is no such table). Added to `parent` when given. Null for an unknown type.
  DisplayObject* CreateFromScriptText(DisplayObjectContainer* parent, const std::string& typeName,
                                      const std::string& parameterText, const std::string& styleName);
  size_t ConstructionDepth() const { return constructionStack_.size(); }
  // Builds the display constructors of a script list (as a screen table's children) into `parent`
  // of a screen that is already running.
  void BuildDisplayInto(DisplayObjectContainer& parent, const Lanternkit::TLuaTable& list);
  // The container that receives the next created object, or null.
  DisplayObjectContainer* ContainerUnderConstruction() const override;
  // The object being built is no container but gives its children one of its own (a button's
  // "push" look): that container takes the object's entry, so the pops stay balanced.
  void RedirectConstructionTop(DisplayObjectContainer* container) override;
  BaseGameState* GetStateUnderConstruction() const { return stateUnderConstruction_.get(); }

  // --- services for other parts ---
  void Vanish(DisplayObject& object) override;
  void CloseScreen(Stage& stage) override;
  int DefaultKeyframeMultiplier() const override { return keyframeMultiplier_; }
  void SetFocus(const std::string& name);
  virtual void OnActivate(bool active);
  virtual void OnFullScreenChanged(bool fullScreen);
  virtual void OnNoValidWindowedResolution() {}
  // Text parameters of a screen, such as {{"title", "titleNoScreenModeChange"}}.
  using ScreenParameters = std::vector<std::pair<std::string, std::string>>;
  // The data scripts' "SwapToState" and "PushState" with {stateScript, parameters...}.
  void ScriptSwapToState(const std::string& stateScript, const ScreenParameters& parameters = {});
  void ScriptPushState(const std::string& stateScript, const ScreenParameters& parameters = {});
  bool IsActive() const { return active_; }

  void SetKeyframeMultiplier(int multiplier) { keyframeMultiplier_ = multiplier; }
  Lanternkit::TMersenneTwister& Random() { return random_; }
  MusicStack& Music() { return music_; }
  Lanternkit::TScript* Script() const { return script_; }
  void SetWidgetAccess(std::unique_ptr<WidgetAccess> access);
  WidgetAccess& Widgets() { return *widgets_; }
  // The line drawn over every frame, or null when the game has none.
  const Watermark* GetWatermark() const { return watermark_.get(); }

  // The game's drawing area: its horizontal scale (narrowed on wide full screens), its left offset
  // in the window and its configured size.
  virtual float GetHorizontalScale() const { return 1.0f; }
  virtual int GetClientAreaOffsetX() const { return 0; }
  virtual void GetGameSize(int& width, int& height) const;

 protected:
  // The picture of the whole Draw, at the game's size (an empty picture when the renderer cannot
  // draw into textures).
  virtual std::shared_ptr<Lanternkit::TTexture> CaptureScreen();
  void ReleaseParkedStates();

 private:

  void RegisterEngineDisplayTypes();
  void LoadWatermark();
  void RegisterScriptFunctions();
  void RegisterMusicFunctions();
  void RegisterStateFunctions();
  void RegisterBuildingFunctions();
  void RegisterWidgetFunctions();
  // Retires the current transition and makes `state`'s transition (or the default) current.
  void SetUpTransition(BaseGameState* state);
  void StartTransition(const std::shared_ptr<Lanternkit::TTexture>& oldPicture, BaseGameState* top);
  void RetireCurrentTransition();
  void ParkStack(size_t keep);
  void RunVanishSet();
  DisplayObject* FindInTopStage(const std::string& name) const;

  // Script function bodies.
  void ScriptCreateState(Lanternkit::TLuaTable* table);
  void ScriptPostStateCreate(Lanternkit::TLuaTable* table);
  void ScriptInsertState(bool push);
  void ScriptGenericCreate(Lanternkit::TLuaTable* table);
  void ScriptPostChildrenCreate(Lanternkit::TLuaTable* table);
  void ScriptPopDisplayObject();

  int keyframeMultiplier_ = 0;
  std::shared_ptr<Lanternkit::TTexture> capturedScreen_;
  Lanternkit::TMersenneTwister random_;
  MusicStack music_;
  StateMachine machine_;
  std::shared_ptr<BaseGameState> stateUnderConstruction_;
  // Containers by id (0: an entry whose children have nowhere to go).
  std::vector<Object::Id> constructionStack_;
  std::set<Object::Id> vanishSet_;
  std::unique_ptr<Tweening::Transition> defaultTransition_;
  std::unique_ptr<Tweening::Transition> ownedTransition_;
  Tweening::Transition* currentTransition_ = nullptr;
  std::vector<std::unique_ptr<Tweening::Transition>> retiredTransitions_;
  std::vector<std::shared_ptr<State>> parkedStates_;
  bool active_ = true;
  std::map<std::string, StateCreateFunction> stateTypes_;
  Lanternkit::TScript* script_ = nullptr;
  std::unique_ptr<WidgetAccess> widgets_;
  std::unique_ptr<Watermark> watermark_;
  long captureCount_ = 0;
};

}  // namespace KIV::Core
