/*
 * Pixel operations on lockable 32-bit textures, each holding its lock through a scoped Pixels
 * guard that unlocks when the operation returns. BoxBlur unpacks one byte channel at a time into
 * an int buffer and runs BoxBlurPass over it twice, rows then columns. Copy clips the placed
 * source rectangle to the destination before locking either texture.
 */
#include "kiv/core/display/TextureManager.h"

#include <algorithm>
#include <vector>

#include "engine/textures/Texture.h"

namespace KIV::Core::Texture {

namespace {

// One box-blur pass along rows or columns of one channel with a running sum.
void BoxBlurPass(const std::vector<int>& in, std::vector<int>& out, int width, int height, int radius, bool rows) {
  // Along rows, pixels are one apart and lines are one width apart; columns swap the two, so one
  // loop serves both directions.
  int lines = rows ? height : width, length = rows ? width : height;
  int stride = rows ? 1 : width, lineStep = rows ? width : 1;
  int span = 2 * radius + 1;
  for (int line = 0; line < lines; ++line) {
    const int base = line * lineStep;
    int sum = 0;
    for (int i = -radius; i <= radius; ++i)
      if (i >= 0 && i < length) sum += in[base + i * stride];
    for (int i = 0; i < length; ++i) {
      out[base + i * stride] = sum / span;
      int leaving = i - radius, entering = i + radius + 1;
      if (leaving >= 0) sum -= in[base + leaving * stride];
      if (entering < length) sum += in[base + entering * stride];
    }
  }
}

// The texture's pixels while locked.
class Pixels {
 public:
  explicit Pixels(Lanternkit::TTexture& texture) : texture_(texture) {
    // Usable only when the lock succeeded, gave pixels and the texture has a positive size; At
    // treats the pitch as a count of 32-bit pixels per row.
    locked_ = texture.Lock(pixels_, pitch_) && pixels_ && texture.GetWidth() > 0 && texture.GetHeight() > 0;
  }
  ~Pixels() {
    if (locked_) texture_.Unlock();
  }
  Pixels(const Pixels&) = delete;
  Pixels& operator=(const Pixels&) = delete;
  bool Ok() const { return locked_; }
  uint32_t& At(int x, int y) { return pixels_[static_cast<size_t>(y) * pitch_ + x]; }

 private:
  Lanternkit::TTexture& texture_;
  uint32_t* pixels_ = nullptr;
  int pitch_ = 0;
  bool locked_ = false;
};

}  // namespace

TextureManager& TextureManager::Instance() {
  static TextureManager manager;
  return manager;
}

TextureManager::ChannelTable TextureManager::Identity() {
  ChannelTable table{};
  for (int i = 0; i < 256; ++i) table[i] = static_cast<uint8_t>(i);
  return table;
}

TextureManager::ChannelTable TextureManager::Constant(uint8_t value) {
  ChannelTable table{};
  table.fill(value);
  return table;
}

bool TextureManager::RemapChannels(Lanternkit::TTexture& texture, const ChannelTable& alpha, const ChannelTable& red,
                                   const ChannelTable& green, const ChannelTable& blue) {
  Pixels pixels(texture);
  if (!pixels.Ok()) return false;
  for (int y = 0; y < texture.GetHeight(); ++y)
    for (int x = 0; x < texture.GetWidth(); ++x) {
      uint32_t& p = pixels.At(x, y);
      // Each byte indexes its own table, so Constant(0) for alpha with Identity for the colours
      // clears alpha and keeps red, green and blue.
      p = (static_cast<uint32_t>(alpha[p >> 24]) << 24) | (static_cast<uint32_t>(red[(p >> 16) & 0xff]) << 16) |
          (static_cast<uint32_t>(green[(p >> 8) & 0xff]) << 8) | blue[p & 0xff];
    }
  return true;
}

Lanternkit::TEdgeRect TextureManager::ClipRect(const Lanternkit::TTexture& texture,
                                               const Lanternkit::TEdgeRect& rect) const {
  Lanternkit::TEdgeRect clipped = rect.Intersect({0, 0, texture.GetWidth(), texture.GetHeight()});
  return clipped.Empty() ? Lanternkit::TEdgeRect{} : clipped;
}

bool TextureManager::BoxBlur(Lanternkit::TTexture& texture, int radius) {
  Pixels pixels(texture);
  if (!pixels.Ok()) return false;
  int width = texture.GetWidth(), height = texture.GetHeight();
  // The lock is taken before this check, so radius 0 still answers false for a texture that cannot
  // be locked.
  if (radius <= 0) return true;
  std::vector<int> channel(static_cast<size_t>(width) * height), scratch(channel.size());
  // For shifts 0, 8, 16 and 24: blur the rows into scratch, blur the columns back into channel,
  // then overwrite only that byte of each pixel.
  for (int shift = 0; shift < 32; shift += 8) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) channel[static_cast<size_t>(y) * width + x] = (pixels.At(x, y) >> shift) & 0xff;
    BoxBlurPass(channel, scratch, width, height, radius, true);
    BoxBlurPass(scratch, channel, width, height, radius, false);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        uint32_t& p = pixels.At(x, y);
        p = (p & ~(0xffu << shift)) | (static_cast<uint32_t>(channel[static_cast<size_t>(y) * width + x]) << shift);
      }
  }
  return true;
}

bool TextureManager::Copy(Lanternkit::TTexture& source, Lanternkit::TTexture& destination, int x, int y) {
  if (&source == &destination) return false;
  Lanternkit::TEdgeRect target =
      ClipRect(destination, Lanternkit::TEdgeRect{0, 0, source.GetWidth(), source.GetHeight()}.Offset(x, y));
  Pixels from(source);
  Pixels to(destination);
  if (!from.Ok() || !to.Ok()) return false;
  for (int row = target.top; row < target.bottom; ++row)
    for (int column = target.left; column < target.right; ++column) to.At(column, row) = from.At(column - x, row - y);
  return true;
}

}  // namespace KIV::Core::Texture
