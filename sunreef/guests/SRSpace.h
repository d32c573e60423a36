// Moving points between the spaces of display objects that live under different parents (a guest in
// the game layer, a station or a ball elsewhere).
#pragma once

#include "engine/core/Types.h"
#include "kiv/core/display/DisplayObjectContainer.h"

namespace KIV::Sunreef {

// A point of the object's parent space on the screen.
inline Lanternkit::TPoint ScreenPointOf(const Core::DisplayObject& object, Lanternkit::TPoint point) {
  return object.GetParent() ? object.GetParent()->WorldDrawSpec().matrix.Apply(point) : point;
}

// A point of `from`'s parent space in the space of `to`'s parent.
inline Lanternkit::TPoint IntoParentSpaceOf(const Core::DisplayObject& to, const Core::DisplayObject& from,
                                            Lanternkit::TPoint point) {
  if (to.GetParent() == from.GetParent()) return point;
  Lanternkit::TPoint screen = ScreenPointOf(from, point);
  if (!to.GetParent()) return screen;
  bool ok = false;
  Lanternkit::TMatrix2D inverse = to.GetParent()->WorldDrawSpec().matrix.Inverse(&ok);
  return ok ? inverse.Apply(screen) : screen;
}

}  // namespace KIV::Sunreef
