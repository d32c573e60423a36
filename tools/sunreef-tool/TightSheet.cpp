#include "tools/sunreef-tool/TightSheet.h"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <utility>

#include "engine/textures/TextureSize.h"

namespace SunreefTool {

namespace {

using namespace Lanternkit;

struct TSpan {
  int x, y, width;  // a piece of the skyline: the used height over [x, x + width)
};

struct TPlace {
  int x = 0, y = 0;
};

// Places the boxes (already padded) bottom-left on a skyline inside binW x binH; false when one does not fit.
bool Skyline(const std::vector<std::pair<int, int>>& boxes, const std::vector<size_t>& order, int binW, int binH,
             std::vector<TPlace>& places) {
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

bool SamePicture(const TDecodedImage& a, const TDecodedImage& b) {
  return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

}  // namespace

bool PackTightSheet(const std::vector<TSheetFrame>& frames, const TSheetOptions& options, TPackedSheet& packed,
                    TString& error) {
  packed = TPackedSheet{};
  if (frames.empty()) {
    error = "no frames";
    return false;
  }
  std::vector<const TDecodedImage*> pictures;
  std::vector<size_t> pictureOf(frames.size());
  for (size_t i = 0; i < frames.size(); ++i) {
    const TDecodedImage& image = frames[i].image;
    if (image.Empty() || image.pixels.size() != static_cast<size_t>(image.width) * image.height) {
      error = "frame " + frames[i].name + " is empty";
      return false;
    }
    auto same =
        std::find_if(pictures.begin(), pictures.end(), [&](const TDecodedImage* p) { return SamePicture(*p, image); });
    pictureOf[i] = static_cast<size_t>(same - pictures.begin());
    if (same == pictures.end()) pictures.push_back(&image);
  }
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
  std::vector<TPlace> places;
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

  TDecodedImage& sheet = packed.sheet;
  for (size_t i = 0; i < pictures.size(); ++i) {
    sheet.width = std::max(sheet.width, places[i].x + pictures[i]->width);
    sheet.height = std::max(sheet.height, places[i].y + pictures[i]->height);
  }
  sheet.hasAlpha = true;
  sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height, 0);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const TDecodedImage& p = *pictures[i];
    for (int y = 0; y < p.height; ++y)
      std::memcpy(sheet.pixels.data() + static_cast<size_t>(places[i].y + y) * sheet.width + places[i].x,
                  p.pixels.data() + static_cast<size_t>(y) * p.width, sizeof(uint32_t) * p.width);
  }
  TAnimationSequence& s = packed.sequence;
  s.name = options.name;
  s.image = options.name + ".png";
  s.width = sheet.width;
  s.height = sheet.height;
  for (size_t i = 0; i < frames.size(); ++i) {
    const TDecodedImage& p = *pictures[pictureOf[i]];
    TAnimationFrame f;
    f.name = frames[i].name;
    f.x = places[pictureOf[i]].x;
    f.y = places[pictureOf[i]].y;
    f.w = p.width;
    f.h = p.height;
    f.regX = options.fixedRegistration ? options.regX : p.width / 2;
    f.regY = options.fixedRegistration ? options.regY : p.height / 2;
    s.frames.push_back(std::move(f));
  }
  s.regX = s.frames[0].regX;
  s.regY = s.frames[0].regY;
  s.script = options.script;
  s.hasScript = !options.script.empty();
  s.Finish();
  packed.uniqueFrames = static_cast<int>(pictures.size());
  return true;
}

}  // namespace SunreefTool
