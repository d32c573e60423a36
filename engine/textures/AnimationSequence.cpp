#include "engine/textures/AnimationSequence.h"

#include <algorithm>

namespace Lanternkit {

TString DefaultAnimationScript(size_t frameCount) {
  TString script = "function DoAnim()\n";
  script += "    delay(60);\n";
  if (frameCount > 0) {
    // The frame numbers are separated by commas, with none before the first.
    script += "    frames{";
    for (size_t i = 1; i <= frameCount; ++i) {
      if (i > 1) script += ",";
      script += std::to_string(i);
    }
    script += "};\n";
  }
  script += "end\n";
  return script;
}

void TAnimationSequence::Finish() {
  maxFrameWidth = maxFrameHeight = 0;
  for (const auto& frame : frames) {
    maxFrameWidth = std::max(maxFrameWidth, frame.w);
    maxFrameHeight = std::max(maxFrameHeight, frame.h);
  }
  if (!hasScript) script = DefaultAnimationScript(frames.size());
}

}  // namespace Lanternkit
