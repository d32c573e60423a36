// A font as the HUD's script keys give it: a table {face, size, colour}.
#pragma once

#include <string>

#include "engine/core/Types.h"

namespace Lanternkit {
class TLuaObjectWrapper;
class TWindowStyle;
}  // namespace Lanternkit

namespace KIV::Core {
class Text;
}

namespace KIV::Sunreef {

struct HudFont {
  std::string face = "fonts/dejavusans-bold.mvec";
  int size = 12;
  Lanternkit::TColor color{1, 1, 1, 1};

  // The table under `key`, or the fallback with `defaultSize`.
  static HudFont Read(const Lanternkit::TWindowStyle& style, const char* key, int defaultSize);
  static HudFont FromTable(const Lanternkit::TLuaObjectWrapper& table, int defaultSize);
  void ApplyTo(Core::Text& text) const;
};

// A text object of the given size, font and layout flags (5 centres both ways).
Core::Text* MakeText(const HudFont& font, int width, int height, int flags);

}  // namespace KIV::Sunreef
