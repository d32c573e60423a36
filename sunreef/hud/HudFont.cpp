/*
 * Builds HUD fonts from script style tables and applies them to text widgets.
 */
#include "sunreef/hud/HudFont.h"

#include <memory>

#include "engine/script/WindowStyle.h"
#include "kiv/core/widgets/Text.h"

namespace KIV::Sunreef {

// Table slots 1, 2 and 3 give face, size and colour; an empty face keeps the default font file.
HudFont HudFont::FromTable(const Lanternkit::TLuaObjectWrapper& table, int defaultSize) {
  HudFont font;
  font.size = defaultSize;
  std::string face = table.GetString(1, "");
  if (!face.empty()) font.face = face;
  font.size = table.GetInt(2, defaultSize);
  font.color = table.GetColor(3, font.color);
  return font;
}

HudFont HudFont::Read(const Lanternkit::TWindowStyle& style, const char* key, int defaultSize) {
  // The unique_ptr deletes the table GetTable returns; a missing key yields the defaults with only
  // the size changed.
  if (std::unique_ptr<Lanternkit::TLuaTable> table{style.GetTable(key)}) return FromTable(*table, defaultSize);
  HudFont font;
  font.size = defaultSize;
  return font;
}

void HudFont::ApplyTo(Core::Text& text) const {
  text.SetFont(face);
  text.SetFontSize(size);
  text.SetColor(color);
}

// Returns a new, unparented Text; the callers here pass it to AddChild.
Core::Text* MakeText(const HudFont& font, int width, int height, int flags) {
  auto* text = new Core::Text();
  font.ApplyTo(*text);
  text->SetSize(width, height);
  text->SetLayoutFlags(flags);
  return text;
}

}  // namespace KIV::Sunreef
