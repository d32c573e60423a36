// A large area of the resort where guests do an activity after the player drags them onto it: the
// sea, the pool, the dance floor. The station keeps the waiting places, answers whether a point lies
// on the area (a set of ellipses inside a box), hands out the points where guests stand afterwards,
// and the numbers that size the placement gauge.
#pragma once

#include <utility>
#include <vector>

#include "sunreef/guests/SRPlacementArea.h"
#include "sunreef/stations/SRDropAreaGuest.h"
#include "sunreef/stations/SRStation.h"

namespace KIV::Sunreef {

class SRStationDropArea : public SRStation, public SRPlacementArea {
  KIV_OBJECT_TYPE(SRStationDropArea, SRStation)

 public:
  enum PlaceState : int { kFree = 0, kReserved = 1, kOccupied = 3 };
  struct Place {
    Object::Id guest = 0;
    int state = kFree;
  };
  struct Ellipse {
    float cx = 0, cy = 0, rx = 0, ry = 0;
  };

  // The station keys, then "queueOffset", "queuePositions", "exitPositions",
  // "wrongDropMultiplier", the places, "boundingCircles", "w", "h"; suspended.
  void InitFromTable(const Lanternkit::TWindowStyle& style) override;
  // The framework's values, then "capacity" (places are added or dropped), "indicatorAreaMultiplier"
  // and "indicatorSpeedMultiplier".
  void ApplyUpgrade(const Lanternkit::TWindowStyle& table) override;
  int UpgradeGoalType() const override;

  void AddIncoming(Object::Id guest) override;
  void RemoveIncoming(Object::Id guest) override;
  void Arrive(Object::Id guest) override;
  void Leave(Object::Id guest) override;
  // The guest's place, or the station's position for a guest without one.
  Lanternkit::TPoint GetServicePoint(Object::Id guest) const override;
  bool CanBeServedBy(const TimeManagement::TMEmployee& employee) const override;
  // The hover glow only on the upgrade screen.
  void Draw(const Core::TDrawSpec& parentSpec) override;
  // The point (screen pixels) lies on the area; `parentSpec` is the world of the station's parent.
  bool HitTest(Lanternkit::TPoint point, const Core::TDrawSpec& parentSpec, int mode) override;
  // The same for a point in the coordinates of the station's parent (the game layer).
  bool ContainsPoint(Lanternkit::TPoint point) const;

  // A guest dropped onto the area gives up its place but stays among the present guests.
  void ReleasePlace(Object::Id guest) override;
  // The guest leaves the area (1012); the count falls once whether or not it gave its place up.
  void GuestLeaves(Object::Id guest);
  // The next standing point after an activity, in turn; the reach point when the area has none.
  Lanternkit::TPoint NextExitPoint() override;
  float GetIndicatorArea() const override { return indicatorAreaMultiplier_; }
  float GetIndicatorSpeed() const override { return indicatorSpeedMultiplier_; }
  float GetWrongDropMultiplier() const override { return wrongDropMultiplier_; }
  // The bounding ellipses, already in the space of the station's parent.
  std::vector<SRPlacementZone> GetPlacementZones() const override;
  void ShowPlacedMarkers();
  void HidePlacedMarkers();
  // The guests in their activity, and the number of complete sets (the smallest count of one
  // service name when more than two names are counted, else 0).
  std::pair<int, int> CountActivities() const;

  const std::vector<Place>& GetPlaces() const { return places_; }
  int PlaceOf(Object::Id guest) const;
  // The guest holds a place (reserved or occupied).
  bool HoldsPlace(Object::Id guest) const { return PlaceOf(guest) >= 0; }

 private:
  std::vector<Place> places_;
  Lanternkit::TPoint queueOffset_;
  std::vector<std::pair<bool, Lanternkit::TPoint>> queuePositions_;  // (given, point) per index
  std::vector<Lanternkit::TPoint> exitPositions_;
  int exitIndex_ = 0;
  float wrongDropMultiplier_ = 1.0f;
  std::vector<Ellipse> boundingCircles_;
  int boundsWidth_ = 100;
  int boundsHeight_ = 100;
  float indicatorAreaMultiplier_ = 1.0f;
  float indicatorSpeedMultiplier_ = 1.0f;
};

}  // namespace KIV::Sunreef
