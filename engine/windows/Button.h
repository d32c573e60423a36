// TButton: a text window that can be pressed (push, toggle or radio). Its pictures are child images
// named "image1" (normal), "image2" (mouse over), "image3" (pressed or on) and "image4" (disabled),
// set from the "graphics" list; the label is drawn over them.
#pragma once

#include <memory>

#include "engine/script/LuaValue.h"
#include "engine/windows/Text.h"

namespace Lanternkit {

class TImage;

class TButton : public TText {
 public:
  TButton();
  ~TButton() override;
  const char* GetClassName() const override { return "TButton"; }
  bool IsKindOf(const char* type) const override;

  // "sound", "rolloversound", "mask", "type", "scale", "sendToParent", "beginGroup", "close",
  // "default", "cancel", "on", "tooltip", "graphics", "hflip", "vflip", "rotate", "command".
  void Init(const TWindowStyle& style) override;
  void PostCreate(const TWindowStyle& style) override;
  void Draw() override {}
  void DrawOverChildren() override;
  void SetEnabled(bool enabled) override;

  bool OnMouseDown(TWindowPoint point) override;
  bool OnMouseUp(TWindowPoint point) override;
  bool OnMouseMove(TWindowPoint point) override;
  bool OnMouseHover(TWindowPoint point) override;
  void OnMouseLeave() override;

  // A press: toggles or selects, plays the sound, closes the modal window when "close" is set (the
  // button's name becomes gReturnValue), then posts kButtonPress (with the command, if any).
  void Press();

  int Kind() const { return kind_; }
  bool IsOn() const { return on_; }
  void SetOn(bool on);
  bool StartsGroup() const { return beginGroup_; }
  bool ClosesWindow() const { return close_; }
  void SetCommand(std::unique_ptr<TLuaFunction> command) { command_ = std::move(command); }
  const TString& Tooltip() const { return tooltip_; }
  bool IsHovered() const { return hover_; }
  bool IsPressed() const { return pressed_; }
  // 1 normal, 2 over, 3 pressed or on, 4 disabled.
  int PictureState() const;

 private:
  void ShowPictureForState();
  TImage* Picture(int index);
  void SelectInGroup();
  void PlaySound(const TString& name) const;

  TString sound_, rolloverSound_, mask_, tooltip_;
  std::vector<TString> graphics_;
  int kind_ = 0;
  float scale_ = 1;
  float rotate_ = 0;
  bool hflip_ = false, vflip_ = false;
  bool sendToParent_ = false, beginGroup_ = false, close_ = false;
  bool on_ = false, hover_ = false, pressed_ = false;
  std::unique_ptr<TLuaFunction> command_;
  TWindow* tooltipWindow_ = nullptr;  // an overlay owned by the window manager while shown
};

}  // namespace Lanternkit
