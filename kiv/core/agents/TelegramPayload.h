// What a telegram carries besides its message id: nothing, a whole number, a real number or an
// object id. Always a value, so a delayed telegram never points at something that has gone; a
// receiver that reads the wrong kind gets its fallback.
#pragma once

#include <cstdint>

#include "kiv/core/base/Object.h"

namespace KIV::Core {

class TelegramPayload {
 public:
  enum class Kind : uint8_t { kNone, kInteger, kNumber, kObject };

  TelegramPayload() = default;
  static TelegramPayload Integer(int64_t value) { return TelegramPayload(Kind::kInteger, value, 0); }
  static TelegramPayload Number(double value) { return TelegramPayload(Kind::kNumber, 0, value); }
  static TelegramPayload ObjectId(Object::Id id) { return TelegramPayload(Kind::kObject, static_cast<int64_t>(id), 0); }
  static TelegramPayload ObjectOf(const Object* object) { return ObjectId(object ? object->GetId() : 0); }

  Kind GetKind() const { return kind_; }
  bool IsNone() const { return kind_ == Kind::kNone; }
  // A whole number (a real number is truncated).
  int64_t AsInteger(int64_t fallback = 0) const {
    if (kind_ == Kind::kInteger) return integer_;
    if (kind_ == Kind::kNumber) return static_cast<int64_t>(number_);
    return fallback;
  }
  double AsNumber(double fallback = 0) const {
    if (kind_ == Kind::kNumber) return number_;
    if (kind_ == Kind::kInteger) return static_cast<double>(integer_);
    return fallback;
  }
  Object::Id AsObjectId() const { return kind_ == Kind::kObject ? static_cast<Object::Id>(integer_) : 0; }
  // The live object of class T the payload names, or null.
  template <class T>
  T* AsObject() const {
    return Object::FindAs<T>(AsObjectId());
  }

  bool operator==(const TelegramPayload&) const = default;

 private:
  TelegramPayload(Kind kind, int64_t integer, double number) : integer_(integer), number_(number), kind_(kind) {}

  int64_t integer_ = 0;
  double number_ = 0;
  Kind kind_ = Kind::kNone;
};

}  // namespace KIV::Core
