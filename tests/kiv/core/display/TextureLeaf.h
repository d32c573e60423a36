// A display object that draws one texture centred on its origin (the picture leaf of the scene and
// benchmark trees), and textures made in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/textures/Texture.h"
#include "kiv/core/display/DisplayObject.h"

namespace DisplayTest {

class TextureLeaf : public KIV::Core::DisplayObject {
 public:
  explicit TextureLeaf(std::shared_ptr<Lanternkit::TTexture> texture) : texture_(std::move(texture)) {}

  void Draw(const KIV::Core::TDrawSpec& parentSpec) override;
  KIV::Core::TEdgeRect GetBounds(const KIV::Core::TDrawSpec& parentSpec) override;
  bool GetSourceImageSize(int& width, int& height) const override;

  // Composes the world record like Draw but does not hand it to the texture (tree-walk timing).
  static void SetDrawingEnabled(bool enabled);
  static unsigned long RecordsComposed();

 private:
  std::shared_ptr<Lanternkit::TTexture> texture_;
};

// A texture of w x h pixels, each given as 0xAARRGGBB by `pixel(x, y)`.
std::shared_ptr<Lanternkit::TTexture> MakeTexture(int w, int h, const std::function<uint32_t(int, int)>& pixel);

}  // namespace DisplayTest
