// A push button with four looks (up, over, down, disabled), a sound per look, a click sound and a
// script command for each mouse transition: press, click, release outside, roll over, roll out,
// drag over and drag out. A pressed button captures the mouse until the release.
//
// Commands may delete the button or its whole screen; after each one the button checks that it
// still lives before it goes on. The button that has the mouse over it is remembered by id, so it
// never dangles.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "kiv/core/display/InteractiveObject.h"
#include "kiv/core/base/ScriptCommand.h"
#include "kiv/core/widgets/WidgetSound.h"

namespace KIV::Core {

class Bitmap;
class SimpleButtonState;
class Text;

class SimpleButton : public InteractiveObject {
  KIV_OBJECT_TYPE(SimpleButton, InteractiveObject)

 public:
  enum StateIndex { kUp = 0, kOver = 1, kDown = 2, kDisabled = 3, kStateCount = 4 };
  enum CommandIndex {
    kPressCommand = 0,
    kClickCommand,
    kReleaseOutsideCommand,
    kRollOverCommand,
    kRollOutCommand,
    kDragOverCommand,
    kDragOutCommand,
    kCommandCount
  };
  // Layout flags of a label centred in its picture.
  static constexpr int kCentredLabelFlags = 5;

  SimpleButton();
  ~SimpleButton() override;

  // Reads "font", "label", the four state tables, "close", "sound", "hitAlpha", "hitArea" and the
  // commands, then the interactive keys.
  void Init(const Lanternkit::TWindowStyle& style) override;

  // Hooks for subclasses; OnClicked answers whether it did anything.
  virtual void OnPressed() {}
  virtual bool OnClicked() { return false; }
  virtual void OnReleasedOutside() {}
  virtual void OnRolledOver() {}
  virtual void OnRolledOut() {}
  virtual void OnDraggedOver() {}
  virtual void OnDraggedOut() {}
  // Runs command i (a click of a "close" button then pops the screen the button is on).
  virtual void RunCommand(int index);
  virtual void SetState(int index);

  void Update() override;
  void Draw(const TDrawSpec& parentSpec) override;
  TEdgeRect GetBounds(const TDrawSpec& parentSpec) override;
  bool HitTest(Lanternkit::TPoint point, const TDrawSpec& parentSpec, int mode) override;
  void SetEnabled(bool enabled) override;
  // Hiding a button ends its press and its roll-over.
  void SetVisible(bool visible) override;
  void OnRemovedFromStage(Stage* stage) override;
  // Enter or Escape on the stage: a click without the mouse.
  void Press() override;

  int GetCurrentState() const { return currentState_; }
  bool IsOver() const { return over_; }
  bool IsPressed() const { return pressed_; }
  bool ClosesScreen() const { return close_; }
  // The look for a state index; a state the table did not describe shows the up look.
  DisplayObject* GetStateObject(int index) const;
  void SetStateObject(int index, std::unique_ptr<DisplayObject> state);
  void SetCommand(int index, std::unique_ptr<ScriptCommand> command);
  void SetClickSound(const std::string& sound) { sound_ = sound; }
  void SetStateSound(int index, const std::string& sound);
  void SetHitAlpha(int alpha) { hitAlpha_ = alpha; }

  // The button the mouse is over, if any (at most one in the process).
  static SimpleButton* OverButton();
  // Where the last click was released (screen pixels).
  static Lanternkit::TPoint LastClickPosition();

 protected:
  bool HandleMouseRelease(Lanternkit::TPoint point) override;
  bool HandleMousePress(Lanternkit::TPoint point) override;
  bool HandleMouseMove(Lanternkit::TPoint point) override;

  DisplayObject* CurrentStateObject() const { return GetStateObject(currentState_); }
  // Mouse hits by the hit area when there is one, else by the current look.
  bool HitsMouse(Lanternkit::TPoint point);
  void RollOut();
  // Forgets the press and the roll-over without running anything.
  void ResetMouseState();
  void PlayStateSound(int index);

 private:
  friend class SimpleButtonBuilder;

  std::array<std::unique_ptr<DisplayObject>, kStateCount> states_;
  std::unique_ptr<Bitmap> hitArea_;
  int hitAlpha_ = -1;
  std::array<std::string, kStateCount> stateSounds_;
  std::array<std::unique_ptr<ScriptCommand>, kCommandCount> commands_;
  std::string sound_;
  WidgetSound soundPlayer_;
  bool close_ = false;
  int currentState_ = kUp;
  bool over_ = false;
  bool pressed_ = false;
};

}  // namespace KIV::Core
