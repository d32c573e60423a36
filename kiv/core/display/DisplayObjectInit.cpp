// Reading the display classes' keys from their script tables.
#include <cmath>
#include <memory>

#include "engine/script/WindowStyle.h"
#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/core/base/MatrixAxes.h"

namespace KIV::Core {

using Lanternkit::TLuaTable;
using Lanternkit::TMatrix2D;

namespace {

// "transformMatrix": translation, then the scale, then the rotation, or the skews when there is
// no rotation (skewX turns the y axis, skewY the x axis).
TMatrix2D ReadTransformMatrix(const TLuaTable& table) {
  TMatrix2D m;
  m.tx = table.GetFloat("x", 0);
  m.ty = table.GetFloat("y", 0);
  float sx = table.GetFloat("scaleX", 1), sy = table.GetFloat("scaleY", 1);
  float rotation = table.GetFloat("rotation", 0);
  // A nonzero rotation returns here, so any skew keys are ignored; for example, rotation 90 with
  // skewX 10 gives scale followed by a 90-degree turn, converted to radians.
  if (rotation != 0) {
    SetScaleThenRotation(m, sx, sy, rotation * kDegreesToRadians);
    return m;
  }
  m.a = sx;
  m.d = sy;
  float skewX = table.GetFloat("skewX", 0), skewY = table.GetFloat("skewY", 0);
  // The skews are given in degrees and are added to the current axis angle of the matrix that has
  // already been scaled.
  if (skewX != 0) SetYAxisAngle(m, YAxisAngle(m) + skewX * kDegreesToRadians);
  if (skewY != 0) SetXAxisAngle(m, XAxisAngle(m) + skewY * kDegreesToRadians);
  return m;
}

int ReadInt(const Lanternkit::TWindowStyle& style, const char* key, int fallback) {
  return Lanternkit::LuaNumberTo<int>(style.GetNumber(key, fallback));
}

}  // namespace

void DisplayObject::Init(const Lanternkit::TWindowStyle& style) {
  Object::Init(style);
  // The table is owned by this scope. Without a "transformMatrix" key, the matrix keeps the value
  // it already had.
  if (std::unique_ptr<TLuaTable> transform{style.GetTable("transformMatrix")}) {
    drawSpec_.matrix = ReadTransformMatrix(*transform);
  }
  // A blend mode of -1 makes ComposeDrawSpec take the parent's blend mode.
  drawSpec_.blendMode = ReadInt(style, "blendMode", -1);
  drawSpec_.color = style.GetColor("tint", Lanternkit::TColor{1, 1, 1, 1});
  drawSpec_.alpha = static_cast<float>(style.GetNumber("alpha", 1));
  zLayer_ = ReadInt(style, "zLayer", -1);
  SetVisible(style.GetBool("visible", true));
  // An "animation" table takes effect only when the object already has a parent at Init time.
  // Without one, the key is ignored.
  if (std::unique_ptr<TLuaTable> animation{style.GetTable("animation")}) {
    if (parent_) parent_->AttachChildAnimation(*this, *animation);
  }
}

void InteractiveObject::Init(const Lanternkit::TWindowStyle& style) {
  // The base keys are read first, then "enabled".
  DisplayObject::Init(style);
  SetEnabled(style.GetBool("enabled", true));
}

void DisplayObjectContainer::Init(const Lanternkit::TWindowStyle& style) {
  InteractiveObject::Init(style);
  enableZSorting_ = style.GetBool("enableZSorting", false);
  enableChildren_ = style.GetBool("enableChildren", true);
}

}  // namespace KIV::Core
