// A thing staff carry: a drink, a dish, a rented board. It fulfils one service, can be earmarked
// for a guest (drawn at half colour until released) and is used up once consumed.
#pragma once

#include <string>

#include "kiv/core/display/Bitmap.h"

namespace KIV::TimeManagement {

class TMItem : public Core::Bitmap {
  KIV_OBJECT_TYPE(TMItem, Bitmap)

 public:
  // The picture keys, then "generatesService".
  void Init(const Lanternkit::TWindowStyle& style) override;

  void Reserve(Object::Id guest);
  void Release();
  bool IsReserved() const { return reservedFor_ != 0; }
  bool IsReservedFor(Object::Id guest) const { return guest != 0 && reservedFor_ == guest; }
  Object::Id GetReservedFor() const { return reservedFor_; }
  void MarkUsed() { used_ = true; }
  bool IsUsed() const { return used_; }
  const std::string& GetGeneratedService() const { return generatesService_; }
  void SetGeneratedService(const std::string& service) { generatesService_ = service; }

 private:
  std::string generatesService_;
  bool used_ = false;
  Object::Id reservedFor_ = 0;
};

}  // namespace KIV::TimeManagement
