// The position and size encoding of window styles: plain pixels, or values relative to the parent
// (centred from kPlaceCenter, from the far edge from kPlaceMax, stretched sizes above 80000).
#pragma once

namespace Lanternkit {

// One axis of a style: the position and size values (the window's current ones when the style has
// none) and what the style says about alignment on this axis.
struct TAxisStyle {
  int position = 0;
  int size = 0;
  bool hasAlignKey = false;  // the style has an "align" key (negative positions are then plain)
  bool alignCentre = false;  // centre bit of "align" for this axis
  bool alignFar = false;     // right or bottom bit
};

struct TAxisPlacement {
  int position = 0;
  int size = 0;  // never negative
};

// Negative, or above 40000.
bool IsRelativePosition(int value);
// Negative, or above 80000.
bool IsRelativeSize(int value);
// True when the axis cannot be placed yet: the parent has no size and a value depends on it, or a
// relative position comes with a size of 0.
bool MustPostponeAxis(const TAxisStyle& style, int parentSize);

// A position value against the parent size `parentSize` for a window of size `size`.
int ResolvePosition(int value, int parentSize, int size, bool hasAlignKey, bool alignCentre, bool alignFar);
// Position and size of one axis.
TAxisPlacement ResolveAxis(const TAxisStyle& style, int parentSize);

}  // namespace Lanternkit
