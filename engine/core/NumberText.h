// Numbers read from text the way C's atoi reads them (leading blanks, a sign, digits, the rest
// ignored; 0 when there are none), without its undefined behaviour: out-of-range values clamp.
#pragma once

#include <climits>
#include <cstdlib>

namespace Lanternkit {

inline int TextToInt(const char* text) {
  if (!text) return 0;
  long value = std::strtol(text, nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace Lanternkit
