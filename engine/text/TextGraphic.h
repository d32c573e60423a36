// The engine's text object: a UTF-8 string with inline markup, a face, size, colour, layout flags and
// a box. Every change lays the text out again into lines of styled runs; drawing rasterises the glyphs
// onto the screen (through a cached texture) or into a caller's RGBA pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Types.h"
#include "engine/text/TextCanvas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextLine.h"

namespace Lanternkit {

class TRenderer;
struct TScreenTextCache;

struct TTextBounds {
  float left = 0, anchorY = 0, right = 0, height = 0;
};

// How one Draw call places the text: the box's top-left corner, the height below which no further
// line starts, the scale, extra pixels between lines and an alpha multiplier.
struct TTextDrawParams {
  TPoint position;
  float maxHeight = 1.0e9f;
  float scale = 1;
  float lineSpacing = 0;
  float alpha = 1;
};

class TTextGraphic {
 public:
  TTextGraphic(const TString& text, int boxWidth, int boxHeight, int flags, const TString& face, int size,
               const TColor& color);
  ~TTextGraphic();
  TTextGraphic(const TTextGraphic&) = delete;
  TTextGraphic& operator=(const TTextGraphic&) = delete;

  static std::unique_ptr<TTextGraphic> Create(const TString& text, int boxWidth, int boxHeight, int flags,
                                              const TString& face, int size, const TColor& color);

  // Each stores the value and lays out again when it changed.
  void SetText(const TString& text);
  void SetFace(const TString& face);
  void SetSize(int size);
  void SetFlags(int flags);
  void SetBox(int width, int height);
  void SetColor(const TColor& color);

  const TString& Text() const { return text_; }
  const TString& Face() const { return face_; }
  int Size() const { return size_; }
  const TColor& Color() const { return color_; }
  int Flags() const { return flags_; }
  int BoxWidth() const { return boxWidth_; }
  int BoxHeight() const { return boxHeight_; }

  const std::vector<std::shared_ptr<TTextLine>>& Lines() const { return lines_; }
  // Unscaled: {left, anchorY, right, height}; the text's top lies at anchorY + VerticalOffset().
  const TTextBounds& Bounds() const { return bounds_; }
  float VerticalOffset() const { return verticalOffset_; }
  const TTextCursor& Cursor() const { return cursor_; }
  // Changes with every new layout (caches compare it).
  uint64_t LayoutVersion() const { return layoutVersion_; }

  // The bounds with every extent taken at `scale`.
  TTextBounds GetBounds(float scale) const;
  // Lines that fit in the box height, counted from the last line up; each takes its height times the
  // scale plus `extra` pixels.
  int LinesFittingFromBottom(float scale, float extra) const;

  // Draws into the target pixels with the current write mode, or onto the screen of the current
  // engine context when the target is null. A negative scale draws nothing.
  void Draw(TPoint position, float maxHeight, float scale, float lineSpacing, float alpha,
            const TPixelTarget* target = nullptr);
  void DrawOnScreen(TRenderer& renderer, const TTextDrawParams& params);
  void DrawInto(const TPixelTarget& target, const TTextDrawParams& params) const;

  // The write mode of later draws into pixels; the blend mode applies until one of these is called.
  void SetReplaceMode() { writeMode_ = TTextWriteMode::Replace; }
  void SetAccumulateMode() { writeMode_ = TTextWriteMode::Accumulate; }
  TTextWriteMode WriteMode() const { return writeMode_; }

  // Rasterises the text into a fresh canvas that covers every pixel it touches, from its top-left
  // at most maxSide pixels each way, and clipped to `limit` when given.
  static constexpr int kMaxCanvasSide = 4096;
  void RenderToCanvas(const TTextDrawParams& params, TTextCanvas& canvas, const TIntRect* limit = nullptr,
                      int maxSide = kMaxCanvasSide) const;

 private:
  void LayOut();

  TString text_;
  TString face_;
  int size_;
  TColor color_;
  int flags_;
  int boxWidth_, boxHeight_;

  std::vector<std::shared_ptr<TTextLine>> lines_;
  TTextBounds bounds_;
  float verticalOffset_ = 0;
  TTextCursor cursor_;
  uint64_t layoutVersion_ = 0;
  TTextWriteMode writeMode_ = TTextWriteMode::Blend;
  std::unique_ptr<TScreenTextCache> screenCache_;
};

// Forgets every cached screen texture of text. Runs by itself when the asset manager restores assets
// after the display device lost its textures.
void InvalidateTextTextures();

}  // namespace Lanternkit
