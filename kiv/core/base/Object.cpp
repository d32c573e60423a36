/*
 * Gives every object an id from one shared handle table. The table is created on first use.
 */
#include "kiv/core/base/Object.h"

#include "engine/script/WindowStyle.h"

namespace KIV::Core {

namespace {
Lanternkit::THandleTable<Object>& Registry() {
  static Lanternkit::THandleTable<Object> registry;
  return registry;
}
}  // namespace

// The id is taken during construction, so it is known before any derived constructor runs.
Object::Object() : id_(Registry().Add(this)) {}

// Removing the id makes Find return null for it from then on.
Object::~Object() { Registry().Remove(id_); }

bool Object::HandleMessage(const Telegram&) { return false; }

void Object::Init(const Lanternkit::TWindowStyle& style) {
  typeName_ = style.GetString("typename", "");
  name_ = style.GetString("name", "");
}

Object* Object::Find(Id id) { return Registry().Find(id); }

size_t Object::LiveCount() { return Registry().Size(); }

}  // namespace KIV::Core
