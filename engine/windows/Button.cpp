/*
 * Implements a pressable text window whose look comes from child images and whose presses become
 * window messages. PostCreate turns the "graphics" list into child images, and afterwards every
 * state change (enable, on, hover, press) goes through ShowPictureForState, which picks a picture
 * from PictureState. The mouse handlers keep hover_ and pressed_, and a release inside the bounds
 * calls Press. Press updates toggle or radio state, plays the sound, may close the modal window
 * and posts kButtonPress. The tooltip is an overlay that is created on hover and removed on leave.
 */
#include "engine/windows/Button.h"

#include <string>
#include <cstring>

#include "engine/core/EngineContext.h"
#include "engine/script/LuaStack.h"
#include "engine/script/WindowStyle.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundInstance.h"
#include "engine/windows/Image.h"
#include "engine/windows/Message.h"
#include "engine/windows/ModalWindow.h"
#include "engine/windows/WindowManager.h"
#include "engine/windows/WindowScript.h"

namespace Lanternkit {

namespace {

constexpr int kPictureNormal = 1, kPictureOver = 2, kPicturePressed = 3, kPictureDisabled = 4;

// Pushes the stored function onto its own Lua state and builds a second TLuaFunction from the
// pushed value, so the message and the button each hold one. Returns null when there is no state
// or the stack cannot grow by one slot; Press then posts the message without a command.
std::unique_ptr<TLuaFunction> CopyFunction(const TLuaFunction& function) {
  lua_State* L = function.GetState();
  if (!L || !lua_checkstack(L, 1)) return nullptr;
  function.Push();
  return std::make_unique<TLuaFunction>(L);
}

// Child-image name for a picture slot; for example, 3 gives "image3". Picture and PostCreate both
// rely on it.
TString PictureName(int index) {
  return "image" + std::to_string(index);
}

}  // namespace

TButton::TButton() { SetDefaultFlags(5); }

// The tooltip is deleted only when the manager confirms it removed the overlay.
TButton::~TButton() {
  if (tooltipWindow_)
    if (TWindowManager* manager = Manager(); manager && manager->RemoveOverlay(tooltipWindow_)) delete tooltipWindow_;
}

bool TButton::IsKindOf(const char* type) const {
  return (type && std::strcmp(type, "TButton") == 0) || TText::IsKindOf(type);
}

// kind_ is read before TText::Init, so a radio button switches its default flags before the base
// class runs. At most 16 "graphics" entries are kept. The default and cancel roles are registered
// only when the button sits under a modal window.
void TButton::Init(const TWindowStyle& style) {
  kind_ = LuaNumberTo<int>(style.GetNumber("type", kPush));
  if (kind_ == kRadio) SetDefaultFlags(4);
  TText::Init(style);
  sound_ = style.GetString("sound", "");
  rolloverSound_ = style.GetString("rolloversound", "");
  mask_ = style.GetString("mask", "");
  tooltip_ = style.GetString("tooltip", "");
  scale_ = static_cast<float>(style.GetNumber("scale", 1));
  rotate_ = static_cast<float>(style.GetNumber("rotate", 0));
  hflip_ = style.GetBool("hflip", false);
  vflip_ = style.GetBool("vflip", false);
  sendToParent_ = style.GetBool("sendToParent", false);
  beginGroup_ = style.GetBool("beginGroup", false);
  close_ = style.GetBool("close", false);
  on_ = style.GetBool("on", false);
  graphics_.clear();
  if (std::unique_ptr<TLuaTable> graphics(style.GetTable("graphics")); graphics) {
    int count = std::min(graphics->Length(), 16);
    for (int i = 1; i <= count; ++i) graphics_.push_back(graphics->GetString(i, ""));
  }
  command_.reset(style.GetFunction("command"));
  if (TModalWindow* modal = ModalWindow()) {
    if (style.GetBool("default", false)) modal->SetDefaultButton(this);
    if (style.GetBool("cancel", false)) modal->SetCancelButton(this);
  }
}

// Each non-empty graphics entry becomes a child image, and an existing child with that name is
// reused. The mask is set before SetBitmap because loading uses it. Entries past the fourth still
// get images, but only image1 to image4 are toggled. A button with a 0x0 size over a 64x24 normal
// picture becomes 64x24.
void TButton::PostCreate(const TWindowStyle& style) {
  for (size_t i = 0; i < graphics_.size(); ++i) {
    if (graphics_[i].empty()) continue;
    TImage* picture = Picture(static_cast<int>(i) + 1);
    if (!picture) {
      picture = new TImage();
      picture->SetName(PictureName(static_cast<int>(i) + 1));
      AddChildBehind(picture);
    }
    picture->SetLook(scale_, hflip_, vflip_, rotate_);
    picture->SetMask(mask_);
    picture->SetBitmap(graphics_[i], 1);
  }
  if (TImage* normal = Picture(kPictureNormal); normal && (Width() == 0 || Height() == 0))
    SetSize(Width() ? Width() : normal->Width(), Height() ? Height() : normal->Height());
  TText::PostCreate(style);
  ShowPictureForState();
}

// A child with this name that is not a TImage gives null.
TImage* TButton::Picture(int index) {
  TString name = PictureName(index);
  for (TWindow* child : Children())
    if (child->Name() == name) return dynamic_cast<TImage*>(child);
  return nullptr;
}

// Disabled wins over everything. Next comes on, or pressed while the pointer is still over the
// button; plain hover comes last.
int TButton::PictureState() const {
  if (!IsEnabled()) return kPictureDisabled;
  if (on_ || (pressed_ && hover_)) return kPicturePressed;
  return hover_ ? kPictureOver : kPictureNormal;
}

// Shows one of image1..image4 and falls back to image1 when the state's picture is missing; for
// example, an on button without image3 shows image1. If image1 is missing too, all four are
// hidden.
void TButton::ShowPictureForState() {
  int wanted = PictureState();
  if (!Picture(wanted)) wanted = kPictureNormal;
  for (int i = 1; i <= 4; ++i)
    if (TImage* picture = Picture(i)) picture->SetVisible(i == wanted);
  RequestRedraw();
}

void TButton::DrawOverChildren() { DrawLabel(IsEnabled() ? 1.0f : 0.5f); }

// Disabling drops a press in progress, so a later mouse-up cannot press the button.
void TButton::SetEnabled(bool enabled) {
  TText::SetEnabled(enabled);
  if (!enabled) pressed_ = false;
  ShowPictureForState();
}

void TButton::SetOn(bool on) {
  if (on_ == on) return;
  on_ = on;
  ShowPictureForState();
}

// Only marks the press and asks the manager to track this button; Press runs later from OnMouseUp.
bool TButton::OnMouseDown(TWindowPoint) {
  if (!IsEnabled()) return false;
  pressed_ = true;
  hover_ = true;
  if (TWindowManager* manager = Manager()) manager->AddTracking(this);
  ShowPictureForState();
  return true;
}

bool TButton::OnMouseUp(TWindowPoint point) {
  if (!pressed_) return TText::OnMouseUp(point);
  pressed_ = false;
  // The release counts only within the width and height measured from the button's origin.
  bool inside = point.x >= 0 && point.y >= 0 && point.x < Width() && point.y < Height();
  ShowPictureForState();
  if (inside && IsEnabled()) Press();
  return true;
}

// Only the first move after entering plays the rollover sound and updates the picture.
bool TButton::OnMouseMove(TWindowPoint) {
  if (!IsEnabled()) return false;
  if (!hover_) {
    hover_ = true;
    if (TWindowManager* manager = Manager()) manager->AddTracking(this);
    PlaySound(rolloverSound_);
    ShowPictureForState();
  }
  return true;
}

// Creates at most one tooltip at a time: a 12-point text 2 pixels below the button, at least 120
// pixels wide and 18 high.
bool TButton::OnMouseHover(TWindowPoint) {
  TWindowManager* manager = Manager();
  if (tooltip_.empty() || tooltipWindow_ || !manager) return false;
  auto* tip = new TText();
  tip->SetLabel(tooltip_);
  tip->SetFont("__DEFAULT", 12, {0, 0, 0, 1});
  TWindowRect box = AbsoluteRect();
  tip->SetPosition(box.left, box.bottom + 2);
  tip->SetSize(std::max(Width(), 120), 18);
  tooltipWindow_ = tip;
  manager->AddOverlay(tip);
  return true;
}

// Clearing pressed_ here means dragging off the button never presses it. tooltipWindow_ is cleared
// even when the overlay was not removed.
void TButton::OnMouseLeave() {
  hover_ = false;
  pressed_ = false;
  if (tooltipWindow_) {
    if (TWindowManager* manager = Manager(); manager && manager->RemoveOverlay(tooltipWindow_)) delete tooltipWindow_;
    tooltipWindow_ = nullptr;
  }
  ShowPictureForState();
}

// Turns this radio on and the others in its group off. Siblings are walked from the back of
// Children(). Each radio with beginGroup_ raises the group number for itself and for the radios
// after it in that walk; radios before the first such start share group 0. A button without a
// parent just turns itself on.
void TButton::SelectInGroup() {
  TWindow* parent = Parent();
  if (!parent) {
    SetOn(true);
    return;
  }
  // Siblings in the order they were made (oldest first); a "beginGroup" button starts a new group.
  const auto& siblings = parent->Children();
  int group = 0, mine = -1;
  std::vector<std::pair<TButton*, int>> radios;
  for (size_t i = siblings.size(); i-- > 0;) {
    auto* button = dynamic_cast<TButton*>(siblings[i]);
    if (!button || button->kind_ != kRadio) continue;
    if (button->beginGroup_) ++group;
    radios.emplace_back(button, group);
    if (button == this) mine = group;
  }
  for (auto& [button, buttonGroup] : radios)
    if (buttonGroup == mine) button->SetOn(button == this);
}

// Quietly skips an empty name, a missing context or sound manager, and sounds that TSound::Get
// cannot find.
void TButton::PlaySound(const TString& name) const {
  TEngineContext* context = TEngineContext::Current();
  if (name.empty() || !context || !context->soundManager) return;
  if (auto sound = TSound::Get(name)) sound->Play(false);
}

// The on state changes before any message is posted. With close set, kCloseWindow carries the
// modal window's id. A null target sends the message to the focus window or the top modal window.
void TButton::Press() {
  if (!IsEnabled()) return;
  if (kind_ == kToggle) SetOn(!on_);
  if (kind_ == kRadio) SelectInGroup();
  PlaySound(sound_);
  TWindowManager* manager = Manager();
  if (!manager) return;
  if (close_) {
    if (TModalWindow* modal = ModalWindow()) manager->PostMessage(kCloseWindow, modal->IdText());
    if (TWindowScript* script = manager->Script()) script->SetGlobalString("gReturnValue", Name());
  }
  auto message = std::make_unique<TMessage>(kButtonPress, Name(), sendToParent_ ? Parent() : nullptr);
  if (command_) message->SetCommand(CopyFunction(*command_));
  manager->PostMessage(std::move(message));
  RequestRedraw();
}

}  // namespace Lanternkit
