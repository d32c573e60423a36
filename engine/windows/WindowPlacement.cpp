#include "engine/windows/WindowPlacement.h"

#include <algorithm>
#include <cstdlib>

#include "engine/windows/WindowTypes.h"

namespace Lanternkit {

namespace {

// Sums far outside the pixel range saturate instead of overflowing.
int Clamp(long long value) {
  return static_cast<int>(std::clamp<long long>(value, -1000000000LL, 1000000000LL));
}

}  // namespace

bool IsRelativePosition(int value) { return value < 0 || value > kPlaceCenteredAbove; }
bool IsRelativeSize(int value) { return value < 0 || value > kPlaceStretchAbove; }

bool MustPostponeAxis(const TAxisStyle& style, int parentSize) {
  if (parentSize == 0 && (IsRelativePosition(style.position) || IsRelativeSize(style.size))) return true;
  return IsRelativePosition(style.position) && style.size == 0;
}

int ResolvePosition(int value, int parentSize, int size, bool hasAlignKey, bool alignCentre, bool alignFar) {
  long long v = value, p = parentSize, s = size;
  long long shift = 0;
  if (hasAlignKey && (value < kPlaceCenteredAbove || value >= kPlaceFarEdgeFrom)) {
    if (alignCentre) shift += s / 2;
    if (alignFar) shift += s;
  }
  long long result;
  if (value >= kPlaceFarEdgeFrom)
    result = p + (v - kPlaceMax);
  else if (value > kPlaceCenteredAbove)
    result = p / 2 + (v - kPlaceCenter) - s / 2;
  else if (value < 0 && !hasAlignKey)
    result = p + v;
  else
    result = v;
  return Clamp(result - shift);
}

TAxisPlacement ResolveAxis(const TAxisStyle& style, int parentSize) {
  const int v = style.position, w = style.size, p = parentSize;
  auto resolve = [&](int size) {
    return ResolvePosition(v, p, size, style.hasAlignKey, style.alignCentre, style.alignFar);
  };
  TAxisPlacement out;
  if (w >= 0 && w <= kPlaceStretchAbove) {
    out.size = w;
    out.position = resolve(w);
  } else if (w < 0 && w >= -kPlaceStretchAbove) {
    out.size = -w;
    out.position = Clamp(static_cast<long long>(resolve(out.size)) - out.size);
  } else {
    // Stretched: |w| beyond 80000. Below the centre threshold the window reaches the far edge (less
    // kMax - |w|); a centred position keeps a margin of |d| on both sides and moves by d. A negative
    // stretch value before a plain position is read like a positive one.
    long long magnitude = std::llabs(static_cast<long long>(w));
    if (v <= kPlaceCenteredAbove) {
      out.position = resolve(0);
      out.size = Clamp(magnitude - kPlaceMax + p - out.position);
    } else {
      long long d = v < kPlaceFarEdgeFrom ? static_cast<long long>(v) - kPlaceCenter
                                          : static_cast<long long>(p) + v - kPlaceMax;
      out.size = Clamp(magnitude - kPlaceMax + p - 2 * std::llabs(d));
      out.position = Clamp(d >= 0 ? 2 * d : 0);
    }
  }
  out.size = std::max(0, out.size);
  return out;
}

}  // namespace Lanternkit
