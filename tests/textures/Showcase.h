// A small scene that shows what textures can do: a PNG with alpha, a JPEG with a separate mask, a
// JPEG-2000 picture, every blend mode, mirrored, rotated and tinted sprites, and an animated
// texture stepping through its frames. Rendered into a texture and read back as a picture.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/textures/AnimatedTexture.h"
#include "engine/textures/ImageDecoder.h"
#include "engine/textures/Texture.h"

namespace TextureShowcase {

constexpr int kWidth = 320;
constexpr int kHeight = 240;

class Scene {
 public:
  // Registers the scene's pictures as memory files and loads them; needs a current engine context
  // with a renderer.
  Scene();
  ~Scene();
  bool Loaded() const;
  // Draws the scene into a new render target and reads it back. False when the renderer cannot.
  bool Render(Lanternkit::TDecodedImage& picture);

 private:
  void Draw();
  std::vector<std::pair<std::string, std::string>> files_;  // logical name, bytes
  std::shared_ptr<Lanternkit::TTexture> ball_, photo_, jp2_, square_, white_, arrow_;
  std::shared_ptr<Lanternkit::TAnimatedTexture> counter_;
};

}  // namespace TextureShowcase
