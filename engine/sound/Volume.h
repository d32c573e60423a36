// Volume (0..1) to buffer attenuation (hundredths of a decibel) and to the linear gain the mixer applies.
#pragma once

namespace Lanternkit {

constexpr int kSilentAttenuation = -10000;

// v is clamped to [0, 1]; 0 is silence (-10000), anything else -(1 - v) * 5000.
int VolumeToAttenuation(float volume);

// 10^(attenuation / 2000); -10000 and below are exact silence.
float AttenuationToGain(int attenuation);

}  // namespace Lanternkit
