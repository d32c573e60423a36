/*
 * Box is a rectangle from the local origin to (w, h); drawing, bounds and hit tests all compose
 * its own draw spec with the parent's through ComposeDrawSpec. Draw records the composed spec and
 * counts the call. Mouse handlers write to the journal first, then answer `answer` only for points
 * on the rectangle. Hits finds the parent's world spec on its own, so handlers need no spec
 * argument. Handlers with a callback skip the hit test and return the answer read before the
 * callback ran.
 */
#include "TestObjects.h"

#include <algorithm>
#include <cmath>

namespace DisplayTest {

void Box::Draw(const TDrawSpec& parentSpec) {
  if (!IsVisible() || GetAlpha() <= 0) return;
  lastDrawn = KIV::Core::ComposeDrawSpec(DrawSpec(), parentSpec, true);
  ++draws;
  Note("draw");
}

TEdgeRect Box::GetBounds(const TDrawSpec& parentSpec) {
  Lanternkit::TMatrix2D m = KIV::Core::ComposeDrawSpec(DrawSpec(), parentSpec, false).matrix;
  // Mapping all four corners and taking the extremes gives axis-aligned bounds even when the box
  // is rotated.
  TPoint corners[4] = {m.Apply({0, 0}), m.Apply({w_, 0}), m.Apply({w_, h_}), m.Apply({0, h_})};
  float l = corners[0].x, t = corners[0].y, r = l, b = t;
  for (const TPoint& c : corners) {
    l = std::min(l, c.x);
    t = std::min(t, c.y);
    r = std::max(r, c.x);
    b = std::max(b, c.y);
  }
  // floor and ceil round outwards: corners spanning x 1.2 to 5.7 give left 1 and right 6, so the
  // bounds always cover the box.
  return {static_cast<int>(std::floor(l)), static_cast<int>(std::floor(t)), static_cast<int>(std::ceil(r)),
          static_cast<int>(std::ceil(b))};
}

bool Box::HitTest(TPoint point, const TDrawSpec& parentSpec, int) {
  bool ok = false;
  Lanternkit::TMatrix2D inverse = KIV::Core::ComposeDrawSpec(DrawSpec(), parentSpec, false).matrix.Inverse(&ok);
  // A matrix that cannot be inverted, such as one scaled to zero, lets no point hit.
  if (!ok) return false;
  TPoint local = inverse.Apply(point);
  // The test is half-open: with w = 10, x = 0 hits and x = 10 does not.
  return local.x >= 0 && local.y >= 0 && local.x < w_ && local.y < h_;
}

bool Box::Hits(TPoint point) {
  if (hitAnywhere) return true;
  TDrawSpec parent = GetParent() ? GetParent()->WorldDrawSpec() : KIV::Core::IdentityDrawSpec();
  return HitTest(point, parent, 0);
}

void Box::Update() {
  ++updates;
  Note("update");
  // The handle is taken before the base Update, so Alive() can tell afterwards whether the box
  // still exists before onUpdate touches it.
  const KIV::Core::Handle<KIV::Core::DisplayObject> self(this);
  InteractiveObject::Update();  // an animator command may delete this box
  if (self.Alive() && onUpdate) onUpdate(*this);
}

bool Box::HandleMouseRelease(TPoint point) {
  Note("release");
  bool result = answer;  // read first: the callback may delete this box
  if (onRelease) {
    onRelease(*this);
    // With a callback set, the point is not checked at all and the answer read before the callback
    // is returned.
    return result;
  }
  return answer && Hits(point);
}

bool Box::HandleMousePress(TPoint point) {
  Note("press");
  bool result = answer;  // read first: the callback may delete this box
  if (onPress) {
    onPress(*this);
    return result;
  }
  return answer && Hits(point);
}

bool Box::HandleMouseMove(TPoint point) {
  Note("move");
  return answer && Hits(point);
}

bool Box::HandleMouseOther(TPoint point) {
  Note("other");
  return answer && Hits(point);
}

}  // namespace DisplayTest
