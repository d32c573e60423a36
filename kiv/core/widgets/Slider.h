// A vertical rail (top cap, stretched middle, bottom cap) with a knob the mouse drags along it. The
// value runs from 0 at the top to 1 at the bottom; the change command runs on every update of a
// drag. Only the knob takes the mouse.
#pragma once

#include <memory>
#include <string>

#include "kiv/core/display/InteractiveObject.h"
#include "kiv/core/base/ScriptCommand.h"
#include "kiv/core/widgets/WidgetSound.h"

namespace Lanternkit {
class TTexture;
}

namespace KIV::Core {

class Bitmap;

class Slider : public InteractiveObject {
  KIV_OBJECT_TYPE(Slider, InteractiveObject)

 public:
  Slider();
  ~Slider() override;

  // Reads "railtop", "railmid", "railbot", "sliderimage", "sliderrollimage", "h", "w", "offset",
  // "value", "sound" and "changeCommand", then the interactive keys.
  void Init(const Lanternkit::TWindowStyle& style) override;

  float GetValue() const { return value_; }
  // Clamped to 0..1.
  void SetValue(float value);
  // The rail is at least as long as its two caps (and never shorter than one pixel).
  void SetDimensions(int width, int length);
  int GetLength() const { return length_; }
  bool IsDragging() const { return dragging_; }
  bool IsKnobHovered() const { return knobHovered_; }
  Bitmap* GetKnob() const { return knob_.get(); }
  void SetChangeCommand(std::unique_ptr<ScriptCommand> command) { change_ = std::move(command); }

  // While dragging: the value follows the mouse and the change command runs.
  void Update() override;
  void Draw(const TDrawSpec& parentSpec) override;
  void SetEnabled(bool enabled) override;
  void SetVisible(bool visible) override;
  void OnRemovedFromStage(Stage* stage) override;

 protected:
  bool HandleMouseMove(Lanternkit::TPoint point) override;
  bool HandleMousePress(Lanternkit::TPoint point) override;
  bool HandleMouseRelease(Lanternkit::TPoint point) override;

 private:
  void LoadImages(const Lanternkit::TWindowStyle& style);
  void PlaceRail();
  void PlaceKnob();
  void ShowKnob(bool hovered);
  void StopDragging();
  int CapsHeight() const;

  std::unique_ptr<ScriptCommand> change_;
  std::shared_ptr<Lanternkit::TTexture> knobNormal_;
  std::shared_ptr<Lanternkit::TTexture> knobHover_;
  std::unique_ptr<Bitmap> knob_;
  std::unique_ptr<Bitmap> railTop_;
  std::unique_ptr<Bitmap> railMid_;
  std::unique_ptr<Bitmap> railBottom_;
  float value_ = 0;
  int width_ = 0;
  int length_ = 200;
  bool dragging_ = false;
  float offset_ = 0;
  bool layoutDirty_ = true;
  bool knobDirty_ = true;
  std::string sound_;
  WidgetSound soundPlayer_;
  bool knobHovered_ = false;
};

}  // namespace KIV::Core
