/*
 * Reads the service after the bitmap keys. Reserve and Release store the guest id (0 meaning none)
 * and switch the tint between half and full colour, keeping its alpha.
 */
#include "kiv/timemanagement/TMItem.h"

#include "engine/script/WindowStyle.h"

namespace KIV::TimeManagement {

void TMItem::Init(const Lanternkit::TWindowStyle& style) {
  Bitmap::Init(style);
  generatesService_ = style.GetString("generatesService", "");
}

void TMItem::Reserve(Object::Id guest) {
  reservedFor_ = guest;
  SetTint({0.5f, 0.5f, 0.5f, GetTint().a});
}

void TMItem::Release() {
  reservedFor_ = 0;
  SetTint({1, 1, 1, GetTint().a});
}

}  // namespace KIV::TimeManagement
