/*
 * A slider whose value runs from 0 to 1 along one axis, drawn as a rail of up to three pictures
 * plus a knob, or as plain rectangles. KnobLength, Travel and KnobStart map the value to a pixel
 * offset, and ValueAt maps a point back. A mouse-down either starts a drag or moves by one page.
 * Drags post kSliderValChanged, and the end of a drag posts kSliderMouseUp. Every message carries
 * the slider's name.
 */
#include "engine/windows/Slider.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/script/LuaStack.h"
#include "engine/script/WindowStyle.h"
#include "engine/textures/Texture.h"
#include "engine/windows/Message.h"
#include "engine/windows/WindowDrawing.h"
#include "engine/windows/WindowManager.h"

namespace Lanternkit {

namespace {

// kPage is one page step, a tenth of the range; kPlainKnob is the knob length in pixels when there
// is no knob picture.
constexpr float kPage = 0.1f;
constexpr float kPlainKnob = 16;

std::shared_ptr<TTexture> LoadPicture(const TWindowStyle& style, const char* key) {
  TString name = style.GetString(key, "");
  return name.empty() ? nullptr : TTexture::Get(name);
}

// The picture's scaled size along the slider axis, or zero when there is no picture.
float Extent(const std::shared_ptr<TTexture>& picture, bool horizontal, float scale) {
  if (!picture) return 0;
  return static_cast<float>(horizontal ? picture->GetWidth() : picture->GetHeight()) * scale;
}

}  // namespace

bool TSlider::IsKindOf(const char* type) const {
  return (type && std::strcmp(type, "TSlider") == 0) || TWindow::IsKindOf(type);
}

// A zero, negative or NaN scale falls back to 1. The starting value goes through SetValue, so it
// is clamped.
void TSlider::Init(const TWindowStyle& style) {
  TWindow::Init(style);
  horizontal_ = style.GetBool("hslider", false);
  scale_ = static_cast<float>(style.GetNumber("scale", 1));
  if (!(scale_ > 0)) scale_ = 1;
  yOffset_ = LuaNumberTo<int>(style.GetNumber("yoffset", 0));
  railTop_ = LoadPicture(style, "railtop");
  railMid_ = LoadPicture(style, "railmid");
  railBottom_ = LoadPicture(style, "railbot");
  knob_ = LoadPicture(style, "sliderimage");
  knobOver_ = LoadPicture(style, "sliderrollimage");
  SetValue(static_cast<float>(style.GetNumber("value", 0)));
}

// NaN becomes 0 and other values are clamped to 0..1. An unchanged value skips the redraw.
void TSlider::SetValue(float value) {
  float clamped = std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f);
  if (clamped == value_) return;
  value_ = clamped;
  RequestRedraw();
}

// The knob is never longer than the slider.
float TSlider::KnobLength() const {
  float length = static_cast<float>(horizontal_ ? Width() : Height());
  float knob = knob_ ? Extent(knob_, horizontal_, scale_) : kPlainKnob;
  return std::min(knob, length);
}

// The distance the knob's start can move; for example, height 200 and a 16-pixel knob give 184, so
// value 0.5 puts the knob start at 92.
float TSlider::Travel() const {
  return std::max(0.0f, static_cast<float>(horizontal_ ? Width() : Height()) - KnobLength());
}

float TSlider::KnobStart() const { return value_ * Travel(); }

// Reverses KnobStart and keeps the grab offset, so the knob does not jump under the pointer: with
// travel 184 and grab 5, y 97 gives 92/184 = 0.5. SetValue clamps any result outside 0..1, and a
// slider with no travel reads as 0.
float TSlider::ValueAt(TWindowPoint point) const {
  float travel = Travel();
  if (travel <= 0) return 0;
  float along = static_cast<float>(horizontal_ ? point.x : point.y) - grab_;
  return along / travel;
}

void TSlider::Post(int type) {
  if (TWindowManager* manager = Manager()) manager->PostMessage(type, Name());
}

// A hit on the knob starts a drag and records where the knob was grabbed. A hit before the knob
// pages back and a hit after it pages forward; for example, with the knob at 92..108, a click at
// 50 moves 0.5 to 0.4 and posts kSliderPageUp.
bool TSlider::OnMouseDown(TWindowPoint point) {
  if (!IsEnabled()) return false;
  pressed_ = true;
  float along = static_cast<float>(horizontal_ ? point.x : point.y);
  float start = KnobStart();
  if (along >= start && along < start + KnobLength()) {
    dragging_ = true;
    grab_ = along - start;
    if (TWindowManager* manager = Manager()) manager->AddTracking(this);
  } else if (along < start) {
    SetValue(value_ - kPage);
    Post(kSliderPageUp);
  } else {
    SetValue(value_ + kPage);
    Post(kSliderPageDown);
  }
  return true;
}

// While dragging, kSliderValChanged is posted only when the clamped value actually changes.
// Otherwise this tracks whether the pointer is over the knob and redraws when that flips, so the
// rollover picture can show.
bool TSlider::OnMouseMove(TWindowPoint point) {
  TWindowManager* manager = Manager();
  if (dragging_) {
    // While the button is held, tracked windows see moves in screen coordinates.
    if (manager && manager->IsMouseCaptured() && manager->IsTracking(this)) point = ToLocal(point);
    float before = value_;
    SetValue(ValueAt(point));
    if (value_ != before) Post(kSliderValChanged);
    return true;
  }
  float along = static_cast<float>(horizontal_ ? point.x : point.y);
  bool over = along >= KnobStart() && along < KnobStart() + KnobLength();
  if (over != knobHover_) {
    knobHover_ = over;
    if (manager) manager->AddTracking(this);
    RequestRedraw();
  }
  return IsEnabled();
}

// kSliderMouseUp is posted only for a drag, not for a page click.
bool TSlider::OnMouseUp(TWindowPoint) {
  if (!pressed_) return false;
  pressed_ = false;
  if (dragging_) {
    dragging_ = false;
    Post(kSliderMouseUp);
  }
  return true;
}

// Leaving ends a drag the same way a release does, posting kSliderMouseUp.
void TSlider::OnMouseLeave() {
  pressed_ = false;
  if (dragging_) {
    dragging_ = false;
    Post(kSliderMouseUp);
  }
  if (knobHover_) {
    knobHover_ = false;
    RequestRedraw();
  }
}

void TSlider::Draw() {
  TWindowRect box = AbsoluteRect();
  float length = static_cast<float>(horizontal_ ? Width() : Height());
  float across = static_cast<float>(horizontal_ ? Height() : Width());
  float x0 = static_cast<float>(box.left), y0 = static_cast<float>(box.top);
  // Rail: the two ends at their size, the middle stretched between them.
  float head = Extent(railTop_, horizontal_, scale_), tail = Extent(railBottom_, horizontal_, scale_);
  // Draws a picture at an offset along the axis, centred across the thickness, with its axis scale
  // multiplied by stretch.
  auto place = [&](const std::shared_ptr<TTexture>& picture, float at, float stretch) {
    if (!picture) return;
    TPictureLook look;
    look.scaleX = look.scaleY = scale_;
    (horizontal_ ? look.scaleX : look.scaleY) *= stretch;
    float side = static_cast<float>(horizontal_ ? picture->GetHeight() : picture->GetWidth()) * scale_;
    float offset = (across - side) / 2;
    DrawPicture(*picture, horizontal_ ? x0 + at : x0 + offset, horizontal_ ? y0 + offset : y0 + at, look);
  };
  // With no rail pictures, a 4-pixel grey bar runs through the middle.
  if (!railTop_ && !railMid_ && !railBottom_) {
    TWindowRect rail = horizontal_ ? TWindowRect{box.left, box.top + box.Height() / 2 - 2, box.right, box.top + box.Height() / 2 + 2}
                                   : TWindowRect{box.left + box.Width() / 2 - 2, box.top, box.left + box.Width() / 2 + 2, box.bottom};
    FillScreenRect(rail, {0.4f, 0.4f, 0.4f, 1});
  }
  place(railTop_, 0, 1);
  if (railMid_) {
    float mid = Extent(railMid_, horizontal_, scale_);
    // The middle fills the space between the ends; for example, length 200, ends of 10 and a
    // 20-pixel middle give a stretch of 180/20 = 9.
    if (mid > 0) place(railMid_, head, std::max(0.0f, length - head - tail) / mid);
  }
  place(railBottom_, length - tail, 1);
  // Knob.
  const auto& knob = knobHover_ && knobOver_ ? knobOver_ : knob_;
  float start = KnobStart();
  if (knob) {
    TPictureLook look;
    look.scaleX = look.scaleY = scale_;
    float side = static_cast<float>(horizontal_ ? knob->GetHeight() : knob->GetWidth()) * scale_;
    // yOffset_ shifts the knob across the axis in both orientations.
    float offset = (across - side) / 2 + static_cast<float>(yOffset_);
    DrawPicture(*knob, horizontal_ ? x0 + start : x0 + offset, horizontal_ ? y0 + offset : y0 + start, look);
  } else {
    // Without a knob picture, a light rectangle KnobLength long fills the full thickness.
    int s = static_cast<int>(start), k = static_cast<int>(KnobLength());
    TWindowRect plain = horizontal_ ? TWindowRect{box.left + s, box.top, box.left + s + k, box.bottom}
                                    : TWindowRect{box.left, box.top + s, box.right, box.top + s + k};
    FillScreenRect(plain, {0.9f, 0.9f, 0.9f, 1});
  }
}

}  // namespace Lanternkit
