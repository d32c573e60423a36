// What a guest consuming at a station asks of it beyond the framework's station: how much faster or
// slower consumption runs there. Service stations answer it; elsewhere consumption takes the
// service's own time.
#pragma once

#include "kiv/timemanagement/TMStation.h"

namespace KIV::Sunreef {

class SRServiceTerms {
 public:
  virtual ~SRServiceTerms() = default;
  virtual float GetConsumeTimeMultiplier() const = 0;
};

inline float ConsumeTimeMultiplierOf(const TimeManagement::TMStation* station) {
  auto* terms = dynamic_cast<const SRServiceTerms*>(station);
  return terms ? terms->GetConsumeTimeMultiplier() : 1.0f;
}

}  // namespace KIV::Sunreef
