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

// Where a picture's top-left corner lies on a sheet.
struct TSheetPlace {
  int x = 0, y = 0;
};

// The steps every layout shares. DistinctPictures lists the different pictures of the frames (identical
// pictures share one place) and which one each frame shows; false with the reason when there are no
// frames or one is empty. ComposeSheet copies the pictures to their places on a sheet of the given
// size and describes the frames as the animation sequence.
bool DistinctPictures(const std::vector<TSheetFrame>& frames, std::vector<const TDecodedImage*>& pictures,
                      std::vector<size_t>& pictureOf, TString& error);
void ComposeSheet(const std::vector<TSheetFrame>& frames, const TSheetOptions& options,
                  const std::vector<const TDecodedImage*>& pictures, const std::vector<size_t>& pictureOf,
                  const std::vector<TSheetPlace>& places, int width, int height, TPackedSheet& packed);

// Shelf layout. False with the reason in `error` (no frames, an empty frame, or frames that do not fit).
bool PackSheet(const std::vector<TSheetFrame>& frames, const TSheetOptions& options, TPackedSheet& packed,
               TString& error);

}  // namespace Lanternkit
