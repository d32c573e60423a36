// Constants shared by the window layer: window flags, message types and the position encoding.
#pragma once

namespace Lanternkit {

enum TWindowFlag : unsigned {
  kWindowModalRoot = 0x1,      // on the modal stack: bubbling stops here, parents do not draw it
  kWindowFocusScope = 0x2,     // a mouse press inside makes the nearest such window the focus
  kWindowPartialDraw = 0x4,    // drawn in partial passes when its parent was drawn
  kWindowVisible = 0x100,      // drawn and hit-testable
  kWindowDrawn = 0x400,        // drawn since the last full pass
  kWindowCoversParent = 0x800, // covers its parent exactly
};

// Message types (the script library defines the same numbers as globals).
enum TMessageType : int {
  kGeneric = 0,
  kCloseWindow = 1,
  kDefaultAction = 2,
  kButtonPress = 3,
  kPressAnyKey = 4,
  kQuitNow = 5,
  kModalClosed = 6,
  kTextEditChanged = 7,
  kCommandOnly = 8,
  kSliderValChanged = 9,
  kSliderMouseUp = 10,
  kSliderPageUp = 11,
  kSliderPageDown = 12,
  kUserMessageBase = 1000,
};

// Position and size values at or above these thresholds are relative to the parent.
constexpr int kPlaceCenter = 80000;
constexpr int kPlaceMax = 160000;
constexpr int kPlaceCenteredAbove = 40000;  // a position above this is centred
constexpr int kPlaceFarEdgeFrom = 106667;   // a position from this on counts from the far edge
constexpr int kPlaceStretchAbove = 80000;   // a size above this stretches to the parent

// Button kinds.
enum TButtonKind : int { kPush = 0, kToggle = 1, kRadio = 2 };

// Layer number that means every layer of a layered window.
constexpr int kAllLayers = -1;

}  // namespace Lanternkit
