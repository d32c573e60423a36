// The content of an animation file: a sprite sheet's frames with registration points, optional
// transforms, alpha and named anchors, plus the Lua animation script.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Types.h"
#include "engine/textures/DrawSpec.h"

namespace Lanternkit {

// First transform value of a frame without a transform.
constexpr float kNoTransform = -10000000.0f;
// Sheet positions, sizes and registration points beyond this are refused as damaged data (they could
// only overflow the arithmetic that places a frame).
constexpr int kMaxAnimationCoordinate = 1 << 20;

struct TAnimationAnchor {
  TString name;
  int x = 0, y = 0;
  bool operator==(const TAnimationAnchor&) const = default;
};

struct TAnimationFrame {
  TString name;
  int x = 0, y = 0, w = 0, h = 0;  // rectangle in the sheet
  int regX = 0, regY = 0;          // registration point inside the frame
  std::vector<TAnimationAnchor> anchors;
  std::array<float, 6> xform{kNoTransform, 0, 0, 0, 0, 0};  // a b c d e f
  float alpha = 1;

  bool operator==(const TAnimationFrame&) const = default;
  bool HasTransform() const { return xform[0] != kNoTransform; }
  TEdgeRect Rect() const { return {x, y, x + w, y + h}; }
  TEdgeRect Bounds() const { return {-regX, -regY, w - regX, h - regY}; }
  // Rows (a, b, 0), (c, d, 0), (e, f, 1).
  TMatrix2D Transform() const { return {xform[0], xform[1], xform[2], xform[3], xform[4], xform[5]}; }
};

struct TAnimationSequence {
  TString name;
  TString source;        // fallback image
  TString image, mask;   // relative to `folder`
  TString folder;        // of the animation file, with its trailing separator
  TString script;        // Lua; the default script when the file has none
  bool hasScript = false;  // whether the file carried a script
  int regX = 0, regY = 0;  // default registration point
  int width = 0, height = 0;
  std::vector<TAnimationFrame> frames;
  int maxFrameWidth = 0, maxFrameHeight = 0;

  // Largest frame sizes, and the default script when the file had none.
  void Finish();
  // False with the reason when a size, position or registration point is out of range.
  bool CheckRanges(TString& error) const;
};

// "function DoAnim()\n    delay(60);\n    frames{1,2,3};\nend\n" for three frames.
TString DefaultAnimationScript(size_t frameCount);

}  // namespace Lanternkit
