// A weak reference to an object through its id: Get() answers null once the object is gone, so a
// holder never dereferences a deleted object.
#pragma once

#include <limits>

#include "kiv/core/base/Object.h"

namespace KIV::Core {

template <class T>
class ObjectRef {
 public:
  static constexpr Object::Id kNone = std::numeric_limits<Object::Id>::max();

  ObjectRef() = default;
  ObjectRef(const T* object) : id_(object ? object->GetId() : kNone) {}  // NOLINT: implicit by design

  T* Get() const { return id_ == kNone ? nullptr : Object::FindAs<T>(id_); }
  void Reset() { id_ = kNone; }
  bool IsSet() const { return id_ != kNone; }
  bool Refers(const Object* object) const { return object && id_ == object->GetId(); }
  Object::Id GetId() const { return id_; }

 private:
  Object::Id id_ = kNone;
};

}  // namespace KIV::Core
