// Hooks the texture loaders into asset maps: ".png", ".jpg", ".jp2" become TTextures (the text after
// "?" carries their flags), ".xml" and ".anm" TAnimatedTextures. Called once at engine start.
#pragma once

namespace Lanternkit {

void RegisterTextureAssetLoaders();

}  // namespace Lanternkit
