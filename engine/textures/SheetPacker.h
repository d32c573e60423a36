// Packing animation frames into one sprite sheet and describing it as an animation sequence. The
// result depends only on the frames and options: the same input always gives the same sheet.
#pragma once

#include <vector>

#include "engine/textures/AnimationSequence.h"
#include "engine/textures/ImageDecoder.h"
#include "engine/textures/TextureSize.h"

namespace Lanternkit {

struct TSheetFrame {
  TString name;
  TDecodedImage image;
};

struct TSheetOptions {
  TString name;            // sequence name; the sheet image is name + ".png"
  bool fixedRegistration = false;
  int regX = 0, regY = 0;  // with fixedRegistration; otherwise each frame's centre
  TString script;          // empty: the default script
  int padding = 1;         // transparent pixels between frames, so filtering never mixes neighbours
  int maxSide = kTextureSizeLimit;
};

struct TPackedSheet {
  TDecodedImage sheet;  // the used area only; the texture rounds it up to powers of two
  TAnimationSequence sequence;
  int uniqueFrames = 0;  // identical frames share one place on the sheet
};

// False with the reason in `error` (no frames, an empty frame, or frames that do not fit).
bool PackSheet(const std::vector<TSheetFrame>& frames, const TSheetOptions& options, TPackedSheet& packed,
               TString& error);

}  // namespace Lanternkit
