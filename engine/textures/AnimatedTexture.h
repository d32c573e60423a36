// TAnimatedTexture: a sprite sheet with its frame list, registration points, transforms, alpha and
// anchors, and the Lua script that plays it. Read from ".xml" or ".anm"; shared through the asset
// cache like every texture. It draws from its sheet texture's pixels, which stay a cached texture
// of their own (so device loss is handled there, once).
#pragma once

#include <memory>

#include "engine/textures/AnimationSequence.h"
#include "engine/textures/Texture.h"

namespace Lanternkit {

class TAnimatedTexture : public TTexture {
  LK_ASSET_TYPE(TAnimatedTexture, TTexture)

 public:
  // `image` and `mask`, when not empty, replace the file's image and mask. Null (and a log line)
  // when the animation or its image cannot be loaded.
  static std::shared_ptr<TAnimatedTexture> Get(const TString& name, const TString& image = TString(),
                                               const TString& mask = TString());
  // Builds one from a parsed sequence (the sheet is loaded as the file loader does). Not cached.
  static std::shared_ptr<TAnimatedTexture> FromSequence(TAnimationSequence sequence, const TString& shownName);

  void Release() override {}
  void Restore() override {}
  void Draw(const TDrawSpec& drawing) override;
  // The current frame's size; 0 without one.
  int GetWidth() const override;
  int GetHeight() const override;

  int GetFrameCount() const { return static_cast<int>(sequence_.frames.size()); }
  // -1 (no frame) or 0 to count - 1; other values leave the frame as it is.
  void SetFrame(int index);
  int GetFrame() const { return current_; }
  // {x, y, x + w, y + h} in the sheet; zero for an invalid index.
  TEdgeRect GetFrameRect(int index) const;
  // {-regX, -regY, w - regX, h - regY}; zero for an invalid index.
  TEdgeRect GetFrameBounds(int index) const;
  // The named anchor point of a frame; (0, 0) and found = false when there is none.
  TPoint GetAnchor(int index, const TString& name, bool* found = nullptr) const;
  const TAnimationFrame* Frame(int index) const;
  const TString& GetScript() const { return sequence_.script; }
  const TString& GetName() const { return sequence_.name; }
  const TAnimationSequence& Sequence() const { return sequence_; }
  const std::shared_ptr<TTexture>& Sheet() const { return sheet_; }

 private:
  TAnimationSequence sequence_;
  std::shared_ptr<TTexture> sheet_;
  int current_ = -1;
};

// Reads an animation file (".xml" or ".anm" by its name) into a sequence, with `folder` set and
// Finish() done. False with the log line in `error`.
bool LoadAnimationFile(const TString& fileName, TAnimationSequence& sequence, TString& error);

}  // namespace Lanternkit
