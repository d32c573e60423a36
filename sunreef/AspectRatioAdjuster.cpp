/*
 * Keeps one shared horizontal scale factor and left offset for showing the game on a wider full
 * screen. Each change first copies the current pair into the previous pair, so a caller can
 * compare the layout before and after the last call.
 */
#include "sunreef/AspectRatioAdjuster.h"

#include "engine/core/Log.h"

namespace KIV::Sunreef {

AspectRatioAdjuster& AspectRatioAdjuster::Instance() {
  static AspectRatioAdjuster adjuster;
  return adjuster;
}

void AspectRatioAdjuster::KeepPrevious() {
  previousScaleFactorX_ = scaleFactorX_;
  previousClientAreaOffsetInX_ = clientAreaOffsetInX_;
}

void AspectRatioAdjuster::SetToFullsceen(int displayWidth, int displayHeight, int gameWidth, int gameHeight) {
  if (displayWidth <= 0 || displayHeight <= 0 || gameWidth <= 0 || gameHeight <= 0) return;
  KeepPrevious();
  // The factor is the game's aspect ratio over the display's, capped at 1. For a 1920x1080 display
  // and an 800x600 game: 1.3333 / 1.7778 = 0.75, and the offset is trunc((800 - 600) x 0.5 + 0.5)
  // = 100. Sizes of zero or less return before KeepPrevious, so the previous pair is untouched
  // too.
  float factor = (static_cast<float>(gameWidth) / static_cast<float>(gameHeight)) /
                 (static_cast<float>(displayWidth) / static_cast<float>(displayHeight));
  scaleFactorX_ = factor > 1.0f ? 1.0f : factor;
  float width = static_cast<float>(gameWidth);
  clientAreaOffsetInX_ = static_cast<int>((width - width * scaleFactorX_) * 0.5f + 0.5f);
  Lanternkit::LogPrintf("[KIV]: AspectRatioAdjuster::SetToFullsceen [iDisplayWidth: %d]", displayWidth);
  Lanternkit::LogPrintf("[KIV]: AspectRatioAdjuster::SetToFullsceen [iDisplayHeight: %d]", displayHeight);
  Lanternkit::LogPrintf("[KIV]: AspectRatioAdjuster::SetToFullsceen [ScaleFactorX: %.4f]",
                        static_cast<double>(scaleFactorX_));
  Lanternkit::LogPrintf("[KIV]: AspectRatioAdjuster::SetToFullsceen [ClientAreaOffsetInX: %.4f]",
                        static_cast<double>(clientAreaOffsetInX_));
}

void AspectRatioAdjuster::Reset() {
  KeepPrevious();
  scaleFactorX_ = 1.0f;
  clientAreaOffsetInX_ = 0;
}

}  // namespace KIV::Sunreef
