// What a guest placed on an activity area (the sea, the pool, the dance floor) asks of the area
// besides the station's own operations: the numbers that size its placement gauge, the zones a
// marker must fit in, its place in the line, and where it stands once its activity is over. The
// drop-area station answers it; guests find it on their station with AsPlacementArea.
#pragma once

#include <vector>

#include "engine/core/Types.h"
#include "kiv/core/base/Object.h"
#include "kiv/timemanagement/TMStation.h"

namespace KIV::Sunreef {

// An ellipse of the area, in the space of the area's parent.
struct SRPlacementZone {
  float cx = 0, cy = 0, rx = 0, ry = 0;
};

class SRPlacementArea {
 public:
  virtual ~SRPlacementArea() = default;

  // The gauge's size factor R and speed factor S.
  virtual float GetIndicatorArea() const = 0;
  virtual float GetIndicatorSpeed() const = 0;
  // Scales the money a badly placed guest costs.
  virtual float GetWrongDropMultiplier() const = 0;
  // The ellipses the area is made of; a marker is sized to fit the one that leaves it largest.
  virtual std::vector<SRPlacementZone> GetPlacementZones() const = 0;
  // The guest leaves its place in the line (it stays among the area's guests).
  virtual void ReleasePlace(Core::Object::Id guest) = 0;
  // Where a guest stands after its activity, in the area's parent space.
  virtual Lanternkit::TPoint NextExitPoint() = 0;
};

// The station as a placement area, or null.
inline SRPlacementArea* AsPlacementArea(TimeManagement::TMStation* station) {
  return dynamic_cast<SRPlacementArea*>(station);
}

}  // namespace KIV::Sunreef
