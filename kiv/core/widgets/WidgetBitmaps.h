// Bitmaps that widgets make for themselves from an image name or a bitmap table, placed by their
// top-left corner.
#pragma once

#include <memory>
#include <string>

#include "engine/script/LuaStack.h"

namespace Lanternkit {
class TLuaTable;
}

namespace KIV::Core {

class Bitmap;

// A bitmap of the named image, loaded as a "KivBitmap" table { image = name } would load it (so
// animated images animate); `L` is the script state to build that table in (none: a still image).
std::unique_ptr<Bitmap> MakeImageBitmap(const std::string& image, lua_State* L);
// A bitmap from a full bitmap table; placed by its top-left corner unless the table has "center".
std::unique_ptr<Bitmap> MakeTableBitmap(const Lanternkit::TLuaTable& table);

}  // namespace KIV::Core
