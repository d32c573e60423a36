#include "kiv/core/widgets/WidgetBitmaps.h"

#include "engine/script/LuaValue.h"
#include "engine/script/WindowStyle.h"
#include "engine/textures/Texture.h"
#include "kiv/core/display/Bitmap.h"

namespace KIV::Core {

std::unique_ptr<Bitmap> MakeImageBitmap(const std::string& image, lua_State* L) {
  auto bitmap = std::make_unique<Bitmap>();
  if (!image.empty()) {
    if (L && lua_checkstack(L, 3)) {
      lua_newtable(L);
      lua_pushlstring(L, image.data(), image.size());
      lua_setfield(L, -2, "image");
      Lanternkit::TLuaTable table(L);  // takes the table off the stack
      bitmap->Init(Lanternkit::TWindowStyle(&table));
    } else {
      bitmap->SetTexture(Lanternkit::TTexture::Get(image));
    }
  }
  bitmap->SetCenter({0, 0});
  return bitmap;
}

std::unique_ptr<Bitmap> MakeTableBitmap(const Lanternkit::TLuaTable& table) {
  auto bitmap = std::make_unique<Bitmap>();
  bitmap->Init(Lanternkit::TWindowStyle(const_cast<Lanternkit::TLuaTable*>(&table)));
  if (!table.Has("center")) bitmap->SetCenter({0, 0});
  return bitmap;
}

}  // namespace KIV::Core
