// TSlider: a rail with a knob that the mouse drags. The value runs from 0 (top or left) to 1.
// Dragging posts kSliderValChanged, releasing kSliderMouseUp, and a click on the rail before or
// after the knob moves it by a tenth and posts kSliderPageUp or kSliderPageDown (all named with the
// slider's name).
#pragma once

#include <memory>

#include "engine/windows/Window.h"

namespace Lanternkit {

class TTexture;

class TSlider : public TWindow {
 public:
  const char* GetClassName() const override { return "TSlider"; }
  bool IsKindOf(const char* type) const override;

  // "w", "h", "hslider", "railtop", "railmid", "railbot", "sliderimage", "sliderrollimage", "name",
  // "scale", "yoffset", "value".
  void Init(const TWindowStyle& style) override;
  void Draw() override;

  bool OnMouseDown(TWindowPoint point) override;
  bool OnMouseMove(TWindowPoint point) override;
  bool OnMouseUp(TWindowPoint point) override;
  void OnMouseLeave() override;

  float Value() const { return value_; }
  // Clamped to 0..1.
  void SetValue(float value);
  bool IsHorizontal() const { return horizontal_; }
  bool IsDragging() const { return dragging_; }

 private:
  // Knob extent along the rail and across it, in window pixels.
  float KnobLength() const;
  float Travel() const;
  float KnobStart() const;
  float ValueAt(TWindowPoint point) const;
  void Post(int type);

  std::shared_ptr<TTexture> railTop_, railMid_, railBottom_, knob_, knobOver_;
  float value_ = 0, scale_ = 1, grab_ = 0;
  int yOffset_ = 0;
  bool horizontal_ = false, dragging_ = false, knobHover_ = false, pressed_ = false;
};

}  // namespace Lanternkit
