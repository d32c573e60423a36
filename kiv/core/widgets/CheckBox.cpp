/*
 * Implements check boxes and radio groups on top of SimpleButton. A process-wide map from group
 * name to a Handle of the selected box records which box holds each group; SetSelected updates
 * that map and deselects the previous holder, while ShowSelected only changes the flag and the
 * icon. A box removes itself from the map when destroyed or when it moves to another group.
 */
#include "kiv/core/widgets/CheckBox.h"

#include <map>

#include "engine/script/WindowStyle.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/base/Handle.h"
#include "kiv/core/widgets/SimpleButtonState.h"
#include "kiv/core/widgets/WidgetBitmaps.h"

namespace KIV::Core {

namespace {
std::map<std::string, Handle<CheckBox>>& Groups() {
  static std::map<std::string, Handle<CheckBox>> groups;
  return groups;
}
}  // namespace

CheckBox* CheckBox::SelectedInGroup(const std::string& group) {
  auto found = Groups().find(group);
  return found == Groups().end() ? nullptr : found->second.Get();
}

CheckBox::CheckBox() = default;

CheckBox::~CheckBox() { LeaveGroup(); }

void CheckBox::LeaveGroup() {
  if (group_.empty()) return;
  auto found = Groups().find(group_);
  // Only the box the group actually holds erases the entry, so a box that was never selected
  // leaves the other boxes' selection alone.
  if (found != Groups().end() && found->second.Refers(this)) Groups().erase(found);
}

void CheckBox::Init(const Lanternkit::TWindowStyle& style) { InitCheckBox(style, true); }

void CheckBox::InitCheckBox(const Lanternkit::TWindowStyle& style, bool applySelection) {
  SimpleButton::Init(style);
  if (std::unique_ptr<Lanternkit::TLuaTable> icon{style.GetTable("selectedIcon")}) {
    selectedIcon_ = MakeTableBitmap(*icon);
    selectedIcon_->SetCenter({0, 0});
  }
  SetGroup(style.GetString("group", ""));
  bool selected = style.GetBool("selected", false);
  if (applySelection) {
    SetSelected(selected);
  } else {
    ShowSelected(selected);
  }
}

void CheckBox::SetGroup(const std::string& group) {
  LeaveGroup();
  group_ = group;
  // Selecting again after the move claims the new group and deselects whichever box held it.
  if (selected_) SetSelected(true);
}

void CheckBox::SetSelectedIcon(std::unique_ptr<Bitmap> icon) {
  selectedIcon_ = std::move(icon);
  ShowSelected(selected_);
}

void CheckBox::ShowSelected(bool selected) {
  selected_ = selected;
  if (selectedIcon_) selectedIcon_->SetVisible(selected);
}

bool CheckBox::OnClicked() {
  // In a group, clicking the holder changes nothing, so a radio button cannot be switched off by a
  // click; outside a group each click toggles.
  if (group_.empty() || SelectedInGroup(group_) != this) SetSelected(!selected_);
  return true;
}

void CheckBox::SetSelected(bool selected) {
  if (!group_.empty()) {
    if (selected) {
      CheckBox* previous = SelectedInGroup(group_);
      // The map changes before the previous holder is deselected, so that box's SetSelected(false)
      // finds the group no longer refers to it and its LeaveGroup keeps the new entry.
      Groups()[group_] = this;
      if (previous && previous != this) previous->SetSelected(false);
    } else {
      // A box switched off by a script no longer holds its group.
      LeaveGroup();
    }
  }
  ShowSelected(selected);
}

void CheckBox::Update() {
  // The handle tells whether this box was destroyed during SimpleButton::Update before the icon is
  // touched.
  const Handle<DisplayObject> self(this);
  SimpleButton::Update();
  if (self.Alive() && selectedIcon_) selectedIcon_->Update();
}

void CheckBox::Draw(const TDrawSpec& parentSpec) {
  if (!IsVisible() || GetAlpha() <= 0) return;
  TDrawSpec world = ComposeDrawSpec(DrawSpec(), parentSpec, true);
  DisplayObject* state = CurrentStateObject();
  auto* look = state && state->Is<SimpleButtonState>() ? static_cast<SimpleButtonState*>(state) : nullptr;
  if (look) {
    look->DrawPicture(world);
  } else if (state) {
    state->Draw(world);
  }
  if (selectedIcon_ && selectedIcon_->IsVisible()) selectedIcon_->Draw(world);
  if (look) look->DrawLabel(world);
}

}  // namespace KIV::Core
