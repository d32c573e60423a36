/*
 * Builds the bitmaps widgets own. An image name is turned into a bitmap through the widget's style
 * with an "image" key; a full table is read as a bitmap style. Both are placed by their top-left
 * corner unless the table sets "center".
 */
#include "kiv/core/widgets/WidgetBitmaps.h"

#include "engine/script/LuaValue.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/display/Bitmap.h"

namespace KIV::Core {

std::unique_ptr<Bitmap> MakeImageBitmap(const std::string& image, const Lanternkit::TWindowStyle& widgetStyle) {
  auto bitmap = std::make_unique<Bitmap>();
  // With an empty name the bitmap is left uninitialised but still gets the zero center.
  if (!image.empty()) bitmap->Init(widgetStyle.OfTexts({{"image", image}}));
  bitmap->SetCenter({0, 0});
  return bitmap;
}

std::unique_ptr<Bitmap> MakeTableBitmap(const Lanternkit::TLuaTable& table) {
  auto bitmap = std::make_unique<Bitmap>();
  bitmap->Init(Lanternkit::TWindowStyle(const_cast<Lanternkit::TLuaTable*>(&table)));
  // A table's own "center" is kept; otherwise the top-left corner is the anchor.
  if (!table.Has("center")) bitmap->SetCenter({0, 0});
  return bitmap;
}

}  // namespace KIV::Core
