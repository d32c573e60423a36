// The nine activities of the resort's areas, as one table: which service and area select each, the
// shape and bounds of its placement gauge, what the guest shows while doing it, the objectives it
// advances and its two states (placement and activity).
#pragma once

#include <memory>
#include <string>

namespace KIV::Core {
class State;
}

namespace KIV::Sunreef {

struct SRActivityKind {
  enum Marker : int { kCircle, kHorizontal, kVertical };
  using StateGetter = std::shared_ptr<Core::State> (*)();

  const char* name;     // the activity, also the guest's pose while doing it
  const char* service;  // the service that selects it; null: any other service of the area
  int area;             // SRLevel::Area
  Marker marker;
  double minimum, maximum;  // times the area's R
  double speed;             // times the area's S
  const char* sprite;       // a picture played with "DoAnim", or a particle script (".lua"); null: none
  const char* sound;        // played when the activity starts; null: none
  int startGoal;            // advanced with 0 when it starts
  int countGoal;            // advanced with the number of guests doing it on the area
  StateGetter chargeState;
  StateGetter activityState;

  // The activity a guest of the area starts for the service; null for an area without activities.
  static const SRActivityKind* For(int area, const std::string& service);
  // The same by activity name ("Fishing", "Tango"...), or null.
  static const SRActivityKind* Named(const std::string& name);
  bool IsBeach() const;
  // "level/core/common/textures/marker_<shape>_<suffix>".
  std::string MarkerTexture(const char* suffix) const;
};

}  // namespace KIV::Sunreef
