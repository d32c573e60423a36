/*
 * Drives a button through its up, over, down and disabled looks from mouse events.
 * HandleMouseMove, HandleMousePress and HandleMouseRelease form the path: moving onto a button
 * records it in the shared gOverButton handle and rolls out the previous one, a press captures the
 * mouse on the stage, and a release while over counts as a click. Any script command or virtual
 * hook may destroy the button, so a Handle is checked after each such call before members are
 * touched again.
 */
#include "kiv/core/widgets/SimpleButton.h"

#include "kiv/core/display/Bitmap.h"
#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/core/display/DisplayServices.h"
#include "kiv/core/base/Handle.h"
#include "kiv/core/widgets/SimpleButtonState.h"
#include "kiv/core/display/Stage.h"

namespace KIV::Core {

using Lanternkit::TPoint;

namespace {
Handle<SimpleButton> gOverButton;
TPoint gLastClickPosition;
}  // namespace

SimpleButton* SimpleButton::OverButton() { return gOverButton.Get(); }
TPoint SimpleButton::LastClickPosition() { return gLastClickPosition; }

SimpleButton::SimpleButton() = default;

SimpleButton::~SimpleButton() {
  if (gOverButton.Refers(this)) gOverButton.Reset();
}

DisplayObject* SimpleButton::GetStateObject(int index) const {
  if (index < 0 || index >= kStateCount) return nullptr;
  // A state with no object of its own falls back to the up look, so GetStateObject returns that
  // look for any unset state.
  return states_[index] ? states_[index].get() : states_[kUp].get();
}

void SimpleButton::SetStateObject(int index, std::unique_ptr<DisplayObject> state) {
  if (index >= 0 && index < kStateCount) states_[index] = std::move(state);
}

void SimpleButton::SetCommand(int index, std::unique_ptr<ScriptCommand> command) {
  if (index >= 0 && index < kCommandCount) commands_[index] = std::move(command);
}

void SimpleButton::SetStateSound(int index, const std::string& sound) {
  if (index >= 0 && index < kStateCount) stateSounds_[index] = sound;
}

void SimpleButton::PlayStateSound(int index) { soundPlayer_.Play(stateSounds_[index]); }

void SimpleButton::SetState(int index) { currentState_ = index; }

// --- commands ---

void SimpleButton::RunCommand(int index) {
  if (index < 0 || index >= kCommandCount) return;
  const Handle<DisplayObject> self(this);
  if (commands_[index]) commands_[index]->Run();
  // Only the click command may close the screen, and only when close_ is set and the button
  // outlived the command.
  if (index != kClickCommand || !self.Alive() || !close_) return;
  // The click may already have left or replaced this screen: pop only the screen the button is on.
  if (Stage* stage = GetStage()) DisplayServices::Current().CloseScreen(*stage);
}

// --- tree operations ---

void SimpleButton::Update() {
  const Handle<DisplayObject> self(this);
  InteractiveObject::Update();
  if (!self.Alive()) return;
  if (DisplayObject* state = CurrentStateObject()) state->Update();
}

void SimpleButton::Draw(const TDrawSpec& parentSpec) {
  if (!IsVisible() || GetAlpha() <= 0) return;
  if (DisplayObject* state = CurrentStateObject()) state->Draw(ComposeDrawSpec(DrawSpec(), parentSpec, true));
}

TEdgeRect SimpleButton::GetBounds(const TDrawSpec& parentSpec) {
  DisplayObject* state = CurrentStateObject();
  return state ? state->GetBounds(ComposeDrawSpec(DrawSpec(), parentSpec, false)) : TEdgeRect{};
}

bool SimpleButton::HitTest(TPoint point, const TDrawSpec& parentSpec, int mode) {
  DisplayObject* state = CurrentStateObject();
  return state && state->HitTest(point, ComposeDrawSpec(DrawSpec(), parentSpec, false), mode);
}

bool SimpleButton::HitsMouse(TPoint point) {
  if (hitArea_) return hitArea_->HitTest(point, WorldDrawSpec(), hitAlpha_);
  return HitTest(point, GetParent() ? GetParent()->WorldDrawSpec() : IdentityDrawSpec(), hitAlpha_);
}

// --- enabling, hiding, leaving the stage ---

void SimpleButton::ResetMouseState() {
  over_ = false;
  pressed_ = false;
  // The shared over-button is cleared only when it is this one, so resetting another button keeps
  // the current hover.
  if (gOverButton.Refers(this)) gOverButton.Reset();
}

void SimpleButton::SetEnabled(bool enabled) {
  if (enabled == IsEnabled()) return;
  if (!enabled) {
    const Handle<DisplayObject> self(this);
    // Rolling out before disabling lets the rollout command and hook run, since RollOut returns
    // early once the button is disabled.
    RollOut();
    if (!self.Alive()) return;
  }
  ResetMouseState();
  InteractiveObject::SetEnabled(enabled);  // a disabled button gives up its capture
  currentState_ = enabled ? kUp : kDisabled;
}

void SimpleButton::SetVisible(bool visible) {
  if (!visible && IsVisible()) {
    ResetMouseState();
    currentState_ = IsEnabled() ? kUp : kDisabled;
  }
  InteractiveObject::SetVisible(visible);
}

void SimpleButton::OnRemovedFromStage(Stage* stage) {
  ResetMouseState();
  currentState_ = IsEnabled() ? kUp : kDisabled;
  InteractiveObject::OnRemovedFromStage(stage);
}

// --- mouse ---

bool SimpleButton::HandleMousePress(TPoint) {
  // Only a button the mouse is already over takes the press; HandleMouseMove sets over_.
  if (!over_) return false;
  pressed_ = true;
  PlayStateSound(kDown);
  SetState(kDown);
  const Handle<DisplayObject> self(this);
  RunCommand(kPressCommand);
  if (!self.Alive()) return true;
  OnPressed();
  if (!self.Alive()) return true;
  // Capture is taken last, after the command and hook, and only if the button is still alive and
  // on a stage.
  if (Stage* stage = GetStage()) stage->Capture(this);
  return true;
}

bool SimpleButton::HandleMouseRelease(TPoint point) {
  if (Stage* stage = GetStage()) {
    // A press whose capture the stage dropped (the button or a parent was hidden meanwhile) is over.
    if (!stage->IsCapturing(this)) pressed_ = false;
    stage->Release(this);
  }
  // A release with no press still pending is not handled as a click or a release outside.
  if (!pressed_) return false;
  pressed_ = false;
  const Handle<DisplayObject> self(this);
  if (over_) {
    soundPlayer_.Play(sound_);
    SetState(kOver);
    OnClicked();
    if (!self.Alive()) return true;
    // The position is stored after OnClicked survived and before the click command, so the command
    // can read it through LastClickPosition.
    gLastClickPosition = point;
    RunCommand(kClickCommand);
    return true;
  }
  PlayStateSound(kUp);
  SetState(kUp);
  OnReleasedOutside();
  if (self.Alive()) RunCommand(kReleaseOutsideCommand);
  return false;
}

bool SimpleButton::HandleMouseMove(TPoint point) {
  bool hit = HitsMouse(point);
  const Handle<DisplayObject> self(this);
  if (!over_ && hit) {
    SimpleButton* other = gOverButton.Get();
    if (other && other != this) {
      // Clearing the other button's pressed_ first makes its rollout a plain rollout rather than a
      // drag-out.
      other->pressed_ = false;
      other->RollOut();
      if (!self.Alive()) return true;
    }
    over_ = true;
    gOverButton = this;
    // Re-entering while pressed is a drag-over: the down look returns and no rollover sound plays.
    if (pressed_) {
      SetState(kDown);
      RunCommand(kDragOverCommand);
      if (self.Alive()) OnDraggedOver();
    } else {
      PlayStateSound(kOver);
      SetState(kOver);
      RunCommand(kRollOverCommand);
      if (self.Alive()) OnRolledOver();
    }
  } else if (over_ && !hit) {
    RollOut();
  }
  // A destroyed button reports true without reading its members.
  return self.Alive() ? over_ : true;
}

void SimpleButton::RollOut() {
  if (!IsEnabled() || !IsVisible() || !over_) return;
  over_ = false;
  gOverButton.Reset();
  const Handle<DisplayObject> self(this);
  if (pressed_) {
    // Dragging out while pressed keeps the over look rather than up, and plays no sound.
    SetState(kOver);
    RunCommand(kDragOutCommand);
    if (self.Alive()) OnDraggedOut();
  } else {
    SetState(kUp);
    PlayStateSound(kUp);
    RunCommand(kRollOutCommand);
    if (self.Alive()) OnRolledOut();
  }
}

void SimpleButton::Press() {
  // A click from code: no mouse state or hover is involved, only the click sound, OnClicked and
  // the click command.
  if (!IsEnabled() || !IsShown()) return;
  const Handle<DisplayObject> self(this);
  soundPlayer_.Play(sound_);
  OnClicked();
  if (self.Alive()) RunCommand(kClickCommand);
}

}  // namespace KIV::Core
