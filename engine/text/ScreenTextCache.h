// What a text object keeps of its last rasterisation for the screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/RenderDevice.h"
#include "engine/core/Types.h"

namespace Lanternkit {

struct TScreenTextCache {
  struct Key {
    uint64_t layoutVersion = 0, generation = 0;
    float scale = 0, lineSpacing = 0;
    size_t linesDrawn = 0;  // what the maximum height lets through
    int quarterX = 0, quarterY = 0;  // the position's fraction of a pixel, in quarters
    TRenderDevice* device = nullptr;
    bool operator==(const Key&) const = default;
  };
  Key key;
  bool valid = false;
  TIntRect area;  // relative to the whole-pixel position
  std::shared_ptr<TDeviceTexture> texture;
};

}  // namespace Lanternkit
