// How the 4:3 game is narrowed and centred when its picture is stretched over a wider full screen:
// a horizontal scale factor for the stages and the left offset of the game window.
#pragma once

namespace KIV::Sunreef {

class AspectRatioAdjuster {
 public:
  static AspectRatioAdjuster& Instance();

  // factor = (gameWidth / gameHeight) / (displayWidth / displayHeight), at most 1;
  // offset = trunc((gameWidth - gameWidth x factor) / 2 + 0.5). Sizes of 0 or less change nothing.
  void SetToFullsceen(int displayWidth, int displayHeight, int gameWidth, int gameHeight);
  // Factor 1, no offset.
  void Reset();

  float GetScaleFactorX() const { return scaleFactorX_; }
  int GetClientAreaOffsetInX() const { return clientAreaOffsetInX_; }
  float GetPreviousScaleFactorX() const { return previousScaleFactorX_; }
  int GetPreviousClientAreaOffsetInX() const { return previousClientAreaOffsetInX_; }

 private:
  void KeepPrevious();

  float scaleFactorX_ = 1.0f;
  int clientAreaOffsetInX_ = 0;
  float previousScaleFactorX_ = 1.0f;
  int previousClientAreaOffsetInX_ = 0;
};

}  // namespace KIV::Sunreef
