// The one way to hold an object without owning it: a handle stores the object's id (its slot and
// serial) and answers null once the object is gone, even when its slot already holds a newer
// object. Scripts and telegrams carry the same ids as plain numbers.
#pragma once

#include "engine/core/HandleTable.h"
#include "kiv/core/base/Object.h"

namespace KIV::Core {

struct ObjectLookup {
  template <class T>
  static T* Find(Object::Id id) {
    return Object::FindAs<T>(id);
  }
};

template <class T>
using Handle = Lanternkit::THandle<T, ObjectLookup>;

}  // namespace KIV::Core
