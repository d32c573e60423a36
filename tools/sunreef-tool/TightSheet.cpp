#include "tools/sunreef-tool/TightSheet.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/textures/TextureSize.h"

namespace SunreefTool {

namespace {

using namespace Lanternkit;

struct TSpan {
  int x, y, width;  // a piece of the skyline: the used height over [x, x + width)
};

// Places the boxes (already padded) bottom-left on a skyline inside binW x binH; false when one does not fit.
bool Skyline(const std::vector<std::pair<int, int>>& boxes, const std::vector<size_t>& order, int binW, int binH,
             std::vector<TSheetPlace>& places) {
  std::vector<TSpan> sky{{0, 0, binW}};
  places.assign(boxes.size(), {});
  for (size_t index : order) {
    auto [w, h] = boxes[index];
    int bestTop = binH + 1, bestX = 0, bestY = 0;
    size_t bestSpan = sky.size();
    for (size_t i = 0; i < sky.size(); ++i) {
      int x = sky[i].x;
      if (x + w > binW) break;
      int y = 0;
      for (size_t k = i; k < sky.size() && sky[k].x < x + w; ++k) y = std::max(y, sky[k].y);
      if (y + h > binH) continue;
      if (y + h < bestTop || (y + h == bestTop && x < bestX)) {
        bestTop = y + h;
        bestX = x;
        bestY = y;
        bestSpan = i;
      }
    }
    if (bestSpan == sky.size()) return false;
    places[index] = {bestX, bestY};
    // The new span covers [bestX, bestX + w); spans under it shrink or go.
    std::vector<TSpan> next;
    for (const TSpan& s : sky) {
      int end = s.x + s.width;
      if (end <= bestX || s.x >= bestX + w) {
        next.push_back(s);
        continue;
      }
      if (s.x < bestX) next.push_back({s.x, s.y, bestX - s.x});
      if (end > bestX + w) next.push_back({bestX + w, s.y, end - (bestX + w)});
    }
    next.push_back({bestX, bestTop, w});
    std::sort(next.begin(), next.end(), [](const TSpan& a, const TSpan& b) { return a.x < b.x; });
    sky.clear();
    for (const TSpan& s : next) {
      if (!sky.empty() && sky.back().y == s.y && sky.back().x + sky.back().width == s.x)
        sky.back().width += s.width;
      else
        sky.push_back(s);
    }
  }
  return true;
}

}  // namespace

bool PackTightSheet(const std::vector<TSheetFrame>& frames, const TSheetOptions& options, TPackedSheet& packed,
                    TString& error) {
  packed = TPackedSheet{};
  std::vector<const TDecodedImage*> pictures;
  std::vector<size_t> pictureOf;
  if (!DistinctPictures(frames, pictures, pictureOf, error)) return false;
  // Padded boxes; each texture size is tried with a few orders (tallest, widest, largest first; ties in
  // frame order) and the first order that fits wins.
  const int pad = std::max(0, options.padding);
  std::vector<std::pair<int, int>> boxes;
  for (const auto* p : pictures) boxes.emplace_back(p->width + pad, p->height + pad);
  auto sorted = [&](auto key) {
    std::vector<size_t> order(pictures.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return key(boxes[a]) > key(boxes[b]); });
    return order;
  };
  const std::vector<std::vector<size_t>> orders = {
      sorted([](const std::pair<int, int>& b) { return std::make_pair(b.second, b.first); }),
      sorted([](const std::pair<int, int>& b) { return std::make_pair(b.first, b.second); }),
      sorted([](const std::pair<int, int>& b) { return std::make_pair(b.first * b.second, b.second); }),
  };
  // Texture sizes from the smallest area up (then the squarer one, then the narrower).
  std::vector<std::pair<int, int>> sizes;
  for (int w = 1; w <= options.maxSide; w *= 2)
    for (int h = 1; h <= options.maxSide; h *= 2) sizes.emplace_back(w, h);
  std::stable_sort(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) {
    return std::make_tuple(int64_t{a.first} * a.second, std::max(a.first, a.second), a.first) <
           std::make_tuple(int64_t{b.first} * b.second, std::max(b.first, b.second), b.first);
  });
  int64_t needed = 0;
  for (const auto& b : boxes) needed += int64_t{b.first} * b.second;
  std::vector<TSheetPlace> places;
  bool placed = false;
  for (auto [w, h] : sizes) {
    if (int64_t{w + pad} * (h + pad) < needed) continue;
    for (const auto& order : orders)
      if ((placed = Skyline(boxes, order, w + pad, h + pad, places))) break;
    if (placed) break;
  }
  if (!placed) {
    error = "the frames do not fit on a " + std::to_string(options.maxSide) + "x" + std::to_string(options.maxSide) +
            " sheet";
    return false;
  }

  int width = 0, height = 0;
  for (size_t i = 0; i < pictures.size(); ++i) {
    width = std::max(width, places[i].x + pictures[i]->width);
    height = std::max(height, places[i].y + pictures[i]->height);
  }
  ComposeSheet(frames, options, pictures, pictureOf, places, width, height, packed);
  return true;
}

}  // namespace SunreefTool
