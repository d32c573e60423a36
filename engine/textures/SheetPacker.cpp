/*
 * Packs frame pictures onto one sheet. PackSheet collapses identical frames through
 * DistinctPictures and sorts the distinct pictures tallest first. It then tries a shelf layout at
 * each power-of-two row width from the widest picture up to maxSide, keeping the one with the
 * smallest power-of-two texture. ComposeSheet copies each distinct picture to its place and builds
 * the sequence, pointing identical frames at the same place. The picture pointers lead into the
 * frames vector, which must stay unchanged until ComposeSheet returns.
 */
#include "engine/textures/SheetPacker.h"

#include <algorithm>
#include <cstring>

namespace Lanternkit {

namespace {

struct TLayout {
  bool fits = false;
  int width = 0, height = 0;  // used area
  // Indexed by picture, not by position in the order.
  std::vector<TSheetPlace> places;  // per unique picture
};

// Shelves from the top: pictures in the given order, a new shelf when the row is full.
TLayout ShelfLayout(const std::vector<const TDecodedImage*>& pictures, const std::vector<size_t>& order, int rowWidth,
                    int padding) {
  TLayout layout;
  layout.places.resize(pictures.size());
  int x = 0, y = 0, shelf = 0;
  for (size_t index : order) {
    const TDecodedImage& p = *pictures[index];
    // A picture wider than the row means there is no layout at this width, and the layout is
    // returned with fits still false.
    if (p.width > rowWidth) return layout;
    // The first picture on a shelf is always placed there, since its width was already checked
    // against the row.
    if (x > 0 && x + p.width > rowWidth) {
      y += shelf + padding;
      x = 0;
      shelf = 0;
    }
    layout.places[index] = {x, y};
    layout.width = std::max(layout.width, x + p.width);
    shelf = std::max(shelf, p.height);
    // With row 64 and padding 1, pictures 30x20, 30x10 and 10x8 go to (0,0), (31,0) and then
    // (0,21), because 62 + 10 exceeds 64. The used area is then 61x29.
    x += p.width + padding;
  }
  // Neither the used width nor the height includes the padding after the last picture.
  layout.height = y + shelf;
  layout.fits = true;
  return layout;
}

// Texture area first, then the squarer texture, then the narrower row.
bool Better(const TLayout& a, int rowA, const TLayout& b, int rowB) {
  // Only the power-of-two texture counts. A 61x29 area (texture 64x32) beats 100x15 (texture
  // 128x16) on squareness, since their areas are equal.
  int64_t areaA = int64_t{NextPowerOfTwo(a.width)} * NextPowerOfTwo(a.height);
  int64_t areaB = int64_t{NextPowerOfTwo(b.width)} * NextPowerOfTwo(b.height);
  if (areaA != areaB) return areaA < areaB;
  int sideA = std::max(NextPowerOfTwo(a.width), NextPowerOfTwo(a.height));
  int sideB = std::max(NextPowerOfTwo(b.width), NextPowerOfTwo(b.height));
  if (sideA != sideB) return sideA < sideB;
  return rowA < rowB;
}

}  // namespace

bool DistinctPictures(const std::vector<TSheetFrame>& frames, std::vector<const TDecodedImage*>& pictures,
                      std::vector<size_t>& pictureOf, TString& error) {
  pictures.clear();
  pictureOf.assign(frames.size(), 0);
  if (frames.empty()) {
    error = "no frames";
    return false;
  }
  for (size_t i = 0; i < frames.size(); ++i) {
    const TDecodedImage& image = frames[i].image;
    if (image.Empty() || image.pixels.size() != static_cast<size_t>(image.width) * image.height) {
      error = "frame " + frames[i].name + " is empty";
      return false;
    }
    // Pictures match only on equal size and every pixel. The linear search makes this quadratic in
    // the number of distinct pictures.
    auto same = std::find_if(pictures.begin(), pictures.end(), [&](const TDecodedImage* p) {
      return p->width == image.width && p->height == image.height && p->pixels == image.pixels;
    });
    // When a match is found, this is its index. Otherwise it is the index the new picture is about
    // to receive, which equals the current count.
    pictureOf[i] = static_cast<size_t>(same - pictures.begin());
    if (same == pictures.end()) pictures.push_back(&image);
  }
  return true;
}

void ComposeSheet(const std::vector<TSheetFrame>& frames, const TSheetOptions& options,
                  const std::vector<const TDecodedImage*>& pictures, const std::vector<size_t>& pictureOf,
                  const std::vector<TSheetPlace>& places, int width, int height, TPackedSheet& packed) {
  TDecodedImage& sheet = packed.sheet;
  sheet.width = width;
  sheet.height = height;
  sheet.hasAlpha = true;
  // Zero is transparent black, so padding and unused space stay transparent.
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
  // The sequence takes the first frame's registration. frames is non-empty because
  // DistinctPictures refused an empty list.
  s.regX = s.frames[0].regX;
  s.regY = s.frames[0].regY;
  s.script = options.script;
  s.hasScript = !options.script.empty();
  s.Finish();
  packed.uniqueFrames = static_cast<int>(pictures.size());
}

bool PackSheet(const std::vector<TSheetFrame>& frames, const TSheetOptions& options, TPackedSheet& packed,
               TString& error) {
  packed = TPackedSheet{};
  std::vector<const TDecodedImage*> pictures;
  std::vector<size_t> pictureOf;
  if (!DistinctPictures(frames, pictures, pictureOf, error)) return false;
  // Tallest first, then widest, then in frame order.
  std::vector<size_t> order(pictures.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // The stable sort keeps frame order among pictures of equal size, so the same input always gives
  // the same layout.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (pictures[a]->height != pictures[b]->height) return pictures[a]->height > pictures[b]->height;
    return pictures[a]->width > pictures[b]->width;
  });

  int widest = 0;
  for (const auto* p : pictures) widest = std::max(widest, p->width);
  TLayout best;
  int bestRow = 0;
  // Starting at the widest picture's power of two means ShelfLayout never rejects a picture for
  // width. If that power already exceeds maxSide, no width is tried and the error below follows.
  for (int row = NextPowerOfTwo(widest); row <= options.maxSide; row *= 2) {
    TLayout layout = ShelfLayout(pictures, order, row, options.padding);
    if (!layout.fits || NextPowerOfTwo(layout.height) > options.maxSide) continue;
    // Better is strict and each row is wider than the last, so on a full tie the narrower row
    // found first stays.
    if (!best.fits || Better(layout, row, best, bestRow)) {
      best = std::move(layout);
      bestRow = row;
    }
  }
  if (!best.fits) {
    error = "the frames do not fit on a " + std::to_string(options.maxSide) + "x" + std::to_string(options.maxSide) +
            " sheet";
    return false;
  }
  ComposeSheet(frames, options, pictures, pictureOf, best.places, best.width, best.height, packed);
  return true;
}

}  // namespace Lanternkit
