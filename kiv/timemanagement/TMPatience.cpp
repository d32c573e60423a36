/*
 * Clamps patience into [0, 1] and calls the virtual Show after every value or boost change.
 */
#include "kiv/timemanagement/TMPatience.h"

#include <algorithm>

namespace KIV::TimeManagement {

void TMPatience::SetValue(float value) {
  value_ = value > 0 ? std::min(value, 1.0f) : 0.0f;  // NaN reads as empty
  Show();
}

void TMPatience::SetBoosted(bool boosted) {
  boosted_ = boosted;
  Show();
}

}  // namespace KIV::TimeManagement
