// Bitmaps that widgets make for themselves from an image name or a bitmap table, placed by their
// top-left corner.
#pragma once

#include <memory>
#include <string>

namespace Lanternkit {
class TLuaTable;
class TWindowStyle;
}  // namespace Lanternkit

namespace KIV::Core {

class Bitmap;

// A bitmap of the named image, read as a "KivBitmap" table { image = name } would be under the
// widget's default styles (so animated images animate).
std::unique_ptr<Bitmap> MakeImageBitmap(const std::string& image, const Lanternkit::TWindowStyle& widgetStyle);
// A bitmap from a full bitmap table; placed by its top-left corner unless the table has "center".
std::unique_ptr<Bitmap> MakeTableBitmap(const Lanternkit::TLuaTable& table);

}  // namespace KIV::Core
