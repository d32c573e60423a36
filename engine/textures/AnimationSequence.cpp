/*
 * Completes a parsed sequence. Finish derives the largest frame sizes and puts the default
 * playback script in place when the file had none. CheckRanges refuses coordinates beyond
 * kMaxAnimationCoordinate.
 */
#include "engine/textures/AnimationSequence.h"

#include <algorithm>

namespace Lanternkit {

TString DefaultAnimationScript(size_t frameCount) {
  TString script = "function DoAnim()\n";
  script += "    delay(60);\n";
  if (frameCount > 0) {
    // The frame numbers are separated by commas, with none before the first.
    script += "    frames{";
    // Frames are numbered from 1. With no frames, the script only sets its delay and ends.
    for (size_t i = 1; i <= frameCount; ++i) {
      if (i > 1) script += ",";
      script += std::to_string(i);
    }
    script += "};\n";
  }
  script += "end\n";
  return script;
}

static bool InRange(int v) { return v >= -kMaxAnimationCoordinate && v <= kMaxAnimationCoordinate; }

bool TAnimationSequence::CheckRanges(TString& error) const {
  if (!InRange(regX) || !InRange(regY) || !InRange(width) || !InRange(height)) {
    error = "image size or registration point out of range";
    return false;
  }
  for (size_t i = 0; i < frames.size(); ++i) {
    const TAnimationFrame& f = frames[i];
    if (!InRange(f.x) || !InRange(f.y) || !InRange(f.w) || !InRange(f.h) || !InRange(f.regX) || !InRange(f.regY)) {
      // Frames are counted from 1 in the message, and only the first bad frame is reported.
      error = "frame " + std::to_string(i + 1) + " out of range";
      return false;
    }
  }
  return true;
}

void TAnimationSequence::Finish() {
  // Starting at 0 leaves both maxima at 0 for an empty list and ignores negative sizes.
  maxFrameWidth = maxFrameHeight = 0;
  for (const auto& frame : frames) {
    maxFrameWidth = std::max(maxFrameWidth, frame.w);
    maxFrameHeight = std::max(maxFrameHeight, frame.h);
  }
  if (!hasScript) script = DefaultAnimationScript(frames.size());
}

}  // namespace Lanternkit
