// A button that toggles an icon on click. Boxes that share a group name act as radio buttons: the
// group keeps one selected box, and clicking that box leaves it selected. The selected box of each
// group is remembered by id, so a deleted box never leaves a dangling entry.
#pragma once

#include <memory>
#include <string>

#include "kiv/core/widgets/SimpleButton.h"

namespace KIV::Core {

class CheckBox : public SimpleButton {
  KIV_OBJECT_TYPE(CheckBox, SimpleButton)

 public:
  CheckBox();
  ~CheckBox() override;

  // Reads the button keys, then "selectedIcon", "group" and "selected" (applied with SetSelected).
  void Init(const Lanternkit::TWindowStyle& style) override;
  bool OnClicked() override;
  virtual void SetSelected(bool selected);
  bool IsSelected() const { return selected_; }
  const std::string& GetGroup() const { return group_; }
  void SetGroup(const std::string& group);
  void SetSelectedIcon(std::unique_ptr<Bitmap> icon);
  Bitmap* GetSelectedIcon() const { return selectedIcon_.get(); }

  void Update() override;
  // The look's picture, then the icon, then the look's label.
  void Draw(const TDrawSpec& parentSpec) override;

  // The selected box of a group, if any.
  static CheckBox* SelectedInGroup(const std::string& group);

 protected:
  // Reads the keys; `applySelection` false only shows the "selected" value.
  void InitCheckBox(const Lanternkit::TWindowStyle& style, bool applySelection);
  // Shows the state without touching the group.
  void ShowSelected(bool selected);

 private:
  void LeaveGroup();

  bool selected_ = false;
  std::unique_ptr<Bitmap> selectedIcon_;
  std::string group_;
};

}  // namespace KIV::Core
