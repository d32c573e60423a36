/*
 * Builds the row of heart bitmaps and tints each one from the patience value whenever Show runs.
 */
#include "sunreef/guests/SRPatience.h"

#include "kiv/core/display/Bitmap.h"

namespace KIV::Sunreef {

SRPatience::SRPatience() {
  for (int i = 0; i < kHearts; ++i) {
    auto* heart = new Core::Bitmap();
    // Hearts sit 12 units apart starting at x = -22, so heart 0 is at -22 and heart 4 at 26.
    heart->SetPosition(static_cast<float>(12 * i - 22), 8);
    AddChild(heart, false);
    hearts_[static_cast<size_t>(i)] = heart;
  }
  Show();
}

const std::string& SRPatience::HeartTexture(int index) const {
  static const std::string none;
  // An index out of range gets a static empty string, so the returned reference stays valid.
  return index >= 0 && index < kHearts ? shown_[static_cast<size_t>(index)] : none;
}

void SRPatience::Show() {
  // The coloured count is the value times five, truncated: 0.65 gives 3 coloured hearts and 2
  // grey.
  int full = static_cast<int>(static_cast<double>(GetValue()) * kHearts);
  for (int i = 0; i < kHearts; ++i) {
    const char* texture = full < i + 1 ? kGreyHeart : IsBoosted() ? kBlueHeart : kRedHeart;
    auto slot = static_cast<size_t>(i);
    // SetImage is called only for hearts whose texture changed; a null slot is skipped.
    if (shown_[slot] == texture || !hearts_[slot]) continue;
    shown_[slot] = texture;
    hearts_[slot]->SetImage(texture);
  }
}

}  // namespace KIV::Sunreef
