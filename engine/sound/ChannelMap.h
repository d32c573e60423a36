// How a source's channels reach the stereo output: a left and a right weight per source channel.
#pragma once

#include <array>

namespace Lanternkit {

constexpr int kMaxSourceChannels = 8;

struct TChannelMap {
  std::array<float, kMaxSourceChannels> left{};
  std::array<float, kMaxSourceChannels> right{};
};

// Mono goes to both sides, stereo stays as it is; 3 to 8 channels (Vorbis channel order) are folded
// down with the centre at -3 dB on both sides and the LFE dropped, each side scaled so it cannot clip
// more than the loudest input.
TChannelMap StereoMapFor(int channels);

}  // namespace Lanternkit
