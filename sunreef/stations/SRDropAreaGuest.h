// What a drop area asks of the guests on it (the resort's guests answer it): whether the guest is
// doing its activity, and showing or hiding its placement marker.
#pragma once

namespace KIV::Sunreef {

class SRDropAreaGuest {
 public:
  virtual ~SRDropAreaGuest() = default;
  virtual bool IsInActivity() const = 0;
  virtual void ShowPlacementMarker(bool shown) = 0;
};

}  // namespace KIV::Sunreef
