// The engine window that hosts the game: frame ticks every 16 ms, drawing and input are handed to
// the game object. It is created by the main script as the window "mainwindow" of type "WndGame".
#pragma once

#include "engine/windows/Window.h"

namespace KIV::Core {

class WndGame : public Lanternkit::TWindow {
 public:
  static constexpr const char* kTypeName = "WndGame";
  static constexpr int kFrameMs = 16;

  const char* GetClassName() const override { return kTypeName; }
  bool IsKindOf(const char* type) const override;

  // The window's own keys, then its place in the game area, the focus and the frame tick.
  void Init(const Lanternkit::TWindowStyle& style) override;
  void PostCreate(const Lanternkit::TWindowStyle& style) override;
  // x = the game's left offset, width = configured width - 2 x offset; y = 0, the configured height.
  void Layout();

  bool OnAnimate() override;
  void Draw() override;
  bool OnMouseDown(Lanternkit::TWindowPoint point) override;
  bool OnMouseButton(Lanternkit::TWindowPoint point, int which) override;
  bool OnMouseUp(Lanternkit::TWindowPoint point) override;
  bool OnMouseMove(Lanternkit::TWindowPoint point) override;
  bool OnKeyDown(int key, int modifiers) override;
  bool OnKeyUp(int key) override;
  bool OnChar(int code) override;

  static Lanternkit::TWindow* Create() { return new WndGame(); }
};

}  // namespace KIV::Core
