/*
 * Converts volumes to attenuation in hundredths of a decibel, and attenuation back to linear gain.
 */
#include "engine/sound/Volume.h"

#include <cmath>

namespace Lanternkit {

int VolumeToAttenuation(float volume) {
  if (!(volume > 0.0f)) return kSilentAttenuation;  // also NaN
  if (volume > 1.0f) volume = 1.0f;
  // For example, 0.5 gives -2500, which AttenuationToGain turns into 10^-1.25, about 0.056.
  return static_cast<int>(-(1.0f - volume) * 5000.0f);
}

float AttenuationToGain(int attenuation) {
  if (attenuation <= kSilentAttenuation) return 0.0f;
  if (attenuation >= 0) return 1.0f;
  return std::pow(10.0f, static_cast<float>(attenuation) / 2000.0f);
}

}  // namespace Lanternkit
