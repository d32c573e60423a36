/*
 * Computes the stereo fold-down weights for a source channel count. The layout is picked by count,
 * each channel is weighted by its position, and each side is then normalised by the sum of its
 * weights.
 */
#include "engine/sound/ChannelMap.h"

namespace Lanternkit {

namespace {

enum Position { kL, kR, kC, kRearL, kRearR, kRearC, kLfe };

// Vorbis channel order for 3 to 8 channels.
const Position kLayouts[6][8] = {
    {kL, kC, kR},                                    // 3
    {kL, kR, kRearL, kRearR},                        // 4
    {kL, kC, kR, kRearL, kRearR},                    // 5
    {kL, kC, kR, kRearL, kRearR, kLfe},              // 5.1
    {kL, kC, kR, kRearL, kRearR, kRearC, kLfe},      // 6.1 (side left/right count as rear)
    {kL, kC, kR, kRearL, kRearR, kRearL, kRearR, kLfe},  // 7.1
};

constexpr float kMinus3dB = 0.70710678f;

}  // namespace

TChannelMap StereoMapFor(int channels) {
  TChannelMap map;
  if (channels <= 1) {
    map.left[0] = map.right[0] = 1.0f;
    return map;
  }
  // Counts above kMaxSourceChannels keep only the first two channels.
  if (channels == 2 || channels > kMaxSourceChannels) {
    map.left[0] = 1.0f;
    map.right[1] = 1.0f;
    return map;
  }
  // Rows start at 3 channels, so the row index is channels - 3.
  const Position* layout = kLayouts[channels - 3];
  float leftSum = 0.0f, rightSum = 0.0f;
  for (int c = 0; c < channels; ++c) {
    float l = 0.0f, r = 0.0f;
    switch (layout[c]) {
      case kL: case kRearL: l = 1.0f; break;
      case kR: case kRearR: r = 1.0f; break;
      case kC: case kRearC: l = r = kMinus3dB; break;
      case kLfe: break;
    }
    map.left[c] = l;
    map.right[c] = r;
    leftSum += l;
    rightSum += r;
  }
  // For 5.1 the left sum is 1 + 0.707 + 1 = 2.707, so front left ends near 0.369 and the centre
  // near 0.261.
  for (int c = 0; c < channels; ++c) {
    map.left[c] /= leftSum;
    map.right[c] /= rightSum;
  }
  return map;
}

}  // namespace Lanternkit
