// Fuzz harness: arbitrary bytes as marked-up text (the first two bytes choose the box and flags), laid
// out with the built-in font and drawn.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/text/TextGraphic.h"

using namespace Lanternkit;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int boxWidth = size > 0 ? data[0] : 100;
  int flags = size > 1 ? data[1] & 15 : 0;
  if (size > 1 && (data[1] & 16)) SetSetting("legacylinewrap", "1");
  std::string markup(reinterpret_cast<const char*>(data) + (size > 2 ? 2 : size), size > 2 ? size - 2 : 0);
  TTextGraphic text(markup, boxWidth, 80, flags, "", 12, TColor{0, 0, 0, 1});
  std::vector<uint8_t> pixels(96 * 80 * 4);
  TPixelTarget target{pixels.data(), 96, 80, 96 * 4};
  text.Draw({2.5f, -3.25f}, 70, 1, 2, 0.5f, &target);
  text.GetBounds(0.5f);
  text.LinesFittingFromBottom(1, 2);
  text.SetFlags(flags ^ 3);
  text.SetReplaceMode();
  text.Draw({0, 0}, 1000, 0.75f, 0, 1, &target);
  TSettings::Instance().ClearForTests();
  return 0;
}
