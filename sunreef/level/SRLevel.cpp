#include "sunreef/level/SRLevel.h"

#include <cmath>
#include <limits>

#include "kiv/timemanagement/TMCustomer.h"
#include "kiv/timemanagement/TMCustomerFactory.h"
#include "kiv/timemanagement/TMHash.h"

namespace KIV::Sunreef {

SRLevel* SRLevel::Current() {
  TimeManagement::TMLevel* level = TimeManagement::TMLevel::Current();
  return level && level->Is<SRLevel>() ? static_cast<SRLevel*>(level) : nullptr;
}

bool SRLevel::ChainStep(int type) {
  if (type == lastChainType_) {
    ++chainCount_;
    return true;
  }
  lastChainType_ = type;
  chainCount_ = 0;
  return false;
}

Lanternkit::TPoint SRLevel::GetExitPoint(const TimeManagement::TMCustomer& guest) const {
  const auto& locations = const_cast<SRLevel*>(this)->GetCustomerFactory().GetLocations();
  if (locations.empty()) return {0, 0};
  Lanternkit::TPoint from = guest.GetPosition();
  Lanternkit::TPoint best = locations.front();
  float bestDistance = std::numeric_limits<float>::max();
  for (Lanternkit::TPoint p : locations) {
    float d = std::hypot(p.x - from.x, p.y - from.y);
    if (d < bestDistance) {
      bestDistance = d;
      best = p;
    }
  }
  return best;
}

bool SRLevel::NoFurtherGuests() const {
  return const_cast<SRLevel*>(this)->GetCustomerFactory().IsFinished();
}

void SRLevel::HashInto(TimeManagement::TMHash& hash) const {
  TMLevel::HashInto(hash);
  hash.Add(chainCount_);
  hash.Add(lastChainType_);
  hash.Add(panicMoney_);
}

}  // namespace KIV::Sunreef
