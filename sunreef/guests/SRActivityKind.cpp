/*
 * Describes the resort's activities in one static table, one row per activity, and answers lookups
 * into it. For picks a row from an area and a requested service and falls back to the area's row
 * without a service. Named finds a row by exact name. Each customer charge or running state finds
 * its own row by name through Kind(). Rows also carry the factories that hand out the shared
 * objects for an activity's charge and running states.
 */
#include "sunreef/guests/SRActivityKind.h"

#include <cstring>

#include "kiv/core/agents/StateRegistry.h"
#include "sunreef/guests/SRActivityStates.h"
#include "sunreef/level/SRLevel.h"

namespace KIV::Sunreef {

namespace {

// A plain function template, so its address can sit in the table as a factory.
template <class S>
std::shared_ptr<Core::State> Shared() {
  return Core::StateRegistry::Shared<S>();
}

// Used by both the Swim and the Boat rows.
constexpr const char* kPoolWaves = "level/core/pool/particles/pfx_core_pool_water_waves_big.lua";

// The area's default activity comes last among its rows.
const SRActivityKind kKinds[] = {
    {"WaterBike", "WaterBike", SRLevel::kBeach, SRActivityKind::kHorizontal, 0.2, 0.6, 0.012,
     "level/core/beach/textures/jetBike", "audio/FX/sr_beachbum_sea_jetbike.ogg", 45, 62,
     &Shared<SRCustomerStateWaterBikeCharge>, &Shared<SRCustomerStateWaterBiking>},
    {"WindSurf", "WindSurf", SRLevel::kBeach, SRActivityKind::kVertical, 0.075, 0.4, 0.0075,
     "level/core/beach/textures/windsurfer", nullptr, 46, 61, &Shared<SRCustomerStateWindSurfCharge>,
     &Shared<SRCustomerStateWindSurfing>},
    {"Fishing", nullptr, SRLevel::kBeach, SRActivityKind::kCircle, 0.4, 1.0, 0.015,
     "level/core/beach/textures/fishingboat", nullptr, 47, 60, &Shared<SRCustomerStateFishingCharge>,
     &Shared<SRCustomerStateFishing>},
    {"Volley", "Volley", SRLevel::kPool, SRActivityKind::kCircle, 0.4, 1.0, 0.015,
     "level/core/pool/particles/pfx_core_pool_water_waves.lua", nullptr, 29, 42, &Shared<SRCustomerStateVolleyCharge>,
     &Shared<SRCustomerStatePlayingVolley>},
    {"Swim", "Swim", SRLevel::kPool, SRActivityKind::kHorizontal, 0.4, 1.0, 0.01, kPoolWaves, nullptr, 31, 43,
     &Shared<SRCustomerStateSwimCharge>, &Shared<SRCustomerStateSwimming>},
    {"Boat", nullptr, SRLevel::kPool, SRActivityKind::kCircle, 0.4, 1.0, 0.015, kPoolWaves, nullptr, 30, 41,
     &Shared<SRCustomerStateBoatCharge>, &Shared<SRCustomerStateSailingBoat>},
    {"SquareDance", "SquareDance", SRLevel::kClub, SRActivityKind::kCircle, 0.4, 1.0, 0.015, nullptr, nullptr, 0, 21,
     &Shared<SRCustomerStateSquareDanceCharge>, &Shared<SRCustomerStateSquareDancing>},
    {"Tango", "Tango", SRLevel::kClub, SRActivityKind::kHorizontal, 0.3, 0.75, 0.012, nullptr, nullptr, 2, 22,
     &Shared<SRCustomerStateTangoCharge>, &Shared<SRCustomerStateTangoDancing>},
    {"Conga", nullptr, SRLevel::kClub, SRActivityKind::kCircle, 0.4, 1.0, 0.015, nullptr, nullptr, 1, 23,
     &Shared<SRCustomerStateCongaCharge>, &Shared<SRCustomerStateCongaDancing>},
};

const SRActivityKind& ByName(const char* name) {
  // An unknown name falls back to the first row instead of null. Every name used by SR_KIND_OF
  // below is in the table.
  for (const SRActivityKind& kind : kKinds)
    if (std::strcmp(kind.name, name) == 0) return kind;
  return kKinds[0];
}

}  // namespace

const SRActivityKind* SRActivityKind::For(int area, const std::string& service) {
  const SRActivityKind* fallback = nullptr;
  // Rows of other areas are skipped. A matching service returns at once, and a row without a
  // service is kept as the fallback. A beach request with an unmatched service returns the Fishing
  // row, and an area with no rows gives null.
  for (const SRActivityKind& kind : kKinds) {
    if (kind.area != area) continue;
    if (!kind.service) fallback = &kind;
    else if (service == kind.service) return &kind;
  }
  return fallback;
}

const SRActivityKind* SRActivityKind::Named(const std::string& name) {
  for (const SRActivityKind& kind : kKinds)
    if (name == kind.name) return &kind;
  return nullptr;
}

bool SRActivityKind::IsBeach() const { return area == SRLevel::kBeach; }

std::string SRActivityKind::MarkerTexture(const char* suffix) const {
  static const char* const kShapes[] = {"circle", "horz", "vert"};
  // marker indexes this list, so it must be 0 to 2. The shape "horz" with the suffix "on" gives
  // level/core/common/textures/marker_horz_on.
  return std::string("level/core/common/textures/marker_") + kShapes[marker] + "_" + suffix;
}

// Each state's row of the table.
#define SR_KIND_OF(State, Name) \
  const SRActivityKind& State::Kind() const { return ByName(Name); }
// Each charge state and its running state map to the same row, so both read the same settings.
SR_KIND_OF(SRCustomerStateFishingCharge, "Fishing")
SR_KIND_OF(SRCustomerStateWaterBikeCharge, "WaterBike")
SR_KIND_OF(SRCustomerStateWindSurfCharge, "WindSurf")
SR_KIND_OF(SRCustomerStateBoatCharge, "Boat")
SR_KIND_OF(SRCustomerStateSwimCharge, "Swim")
SR_KIND_OF(SRCustomerStateVolleyCharge, "Volley")
SR_KIND_OF(SRCustomerStateCongaCharge, "Conga")
SR_KIND_OF(SRCustomerStateSquareDanceCharge, "SquareDance")
SR_KIND_OF(SRCustomerStateTangoCharge, "Tango")
SR_KIND_OF(SRCustomerStateFishing, "Fishing")
SR_KIND_OF(SRCustomerStateWaterBiking, "WaterBike")
SR_KIND_OF(SRCustomerStateWindSurfing, "WindSurf")
SR_KIND_OF(SRCustomerStateSailingBoat, "Boat")
SR_KIND_OF(SRCustomerStateSwimming, "Swim")
SR_KIND_OF(SRCustomerStatePlayingVolley, "Volley")
SR_KIND_OF(SRCustomerStateCongaDancing, "Conga")
SR_KIND_OF(SRCustomerStateSquareDancing, "SquareDance")
SR_KIND_OF(SRCustomerStateTangoDancing, "Tango")
#undef SR_KIND_OF

}  // namespace KIV::Sunreef
