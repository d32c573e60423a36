// Whole-file PNG reading and writing on disk paths (screenshots, tool output, golden images).
// Game assets are decoded by the texture service from the virtual file system instead.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Lanternkit {

struct TRgbaImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // RGBA bytes, rows top to bottom, no padding

  bool Empty() const { return width <= 0 || height <= 0; }
  uint8_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width * 4; }
  const uint8_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width * 4; }
};

bool WritePngFile(const std::string& path, const TRgbaImage& image);
// Any PNG colour type is expanded to RGBA8. False (and an empty image) when unreadable.
bool ReadPngFile(const std::string& path, TRgbaImage& image);
bool DecodePng(const uint8_t* data, size_t size, TRgbaImage& image);

// Largest per-channel difference and the count of pixels differing by more than tolerance.
struct TImageDifference {
  int maxChannelDelta = 0;
  long pixelsOverTolerance = 0;
  bool sizeMismatch = false;
};
TImageDifference CompareImages(const TRgbaImage& a, const TRgbaImage& b, int tolerance);

}  // namespace Lanternkit
