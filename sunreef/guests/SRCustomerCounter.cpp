/*
 * Builds the row once, in Init, from the script table. It reads the font and layout numbers, using
 * defaults where keys are missing, then adds an icon bitmap and a text label for each entry of
 * "items", from left to right.
 */
#include "sunreef/guests/SRCustomerCounter.h"

#include <memory>
#include <string>

#include "engine/script/WindowStyle.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/widgets/Text.h"
#include "kiv/timemanagement/TMTableReading.h"

namespace KIV::Sunreef {

using TimeManagement::ReadInt;

void SRCustomerCounter::Init(const Lanternkit::TWindowStyle& style) {
  DisplayObjectContainer::Init(style);
  std::string face;
  int size = 12;
  Lanternkit::TColor color{0, 0, 0, 1};
  // The font table is positional: face, size, colour. Missing entries keep an empty face, size 12
  // and colour {0, 0, 0, 1}.
  if (std::unique_ptr<Lanternkit::TLuaTable> font{style.GetTable("textFont")}) {
    face = font->GetString(1, "");
    size = font->GetInt(2, 12);
    color = font->GetColor(3, color);
  }
  int spacing = ReadInt(style, "spacing", 15);
  int width = ReadInt(style, "width", 100);
  int iconWidth = ReadInt(style, "iconWidth", 0);
  int iconOffset = ReadInt(style, "iconOffset", 0);
  std::unique_ptr<Lanternkit::TLuaTable> items{style.GetTable("items")};
  if (!items) return;
  // Each entry: icon, then label, side by side; the next entry starts after the label and the spacing.
  int x = 0;
  for (int i = 1, n = items->Length(); i <= n; ++i) {
    std::unique_ptr<Lanternkit::TLuaTable> item = items->Table(i);
    // An entry that is not a table adds nothing and does not move x, so it leaves no gap.
    if (!item) continue;
    auto* icon = new Core::Bitmap();
    // Entry position 1 wins over the "icon" key; an empty name leaves the bitmap without an image.
    std::string texture = item->GetString(1, item->GetString("icon", ""));
    if (!texture.empty()) icon->SetImage(texture);
    icon->SetPosition(static_cast<float>(x), static_cast<float>(iconOffset));
    AddChild(icon, false);
    auto* label = new Core::Text();
    label->SetSize(width, size + 6);
    label->SetFont(face);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetText(Core::ResolveLabel(item->GetString(2, item->GetString("label", ""))));
    label->SetPosition(static_cast<float>(x + iconWidth), 0);
    AddChild(label, false);
    // With the defaults (icon width 0, width 100, spacing 15), entries start at x = 0, 115 and
    // 230.
    x += iconWidth + width + spacing;
  }
}

}  // namespace KIV::Sunreef
