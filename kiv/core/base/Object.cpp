#include "kiv/core/base/Object.h"

#include <unordered_map>

#include "engine/script/WindowStyle.h"

namespace KIV::Core {

namespace {
std::unordered_map<Object::Id, Object*>& Registry() {
  static std::unordered_map<Object::Id, Object*> registry;
  return registry;
}
Object::Id gNextId = 0;
}  // namespace

Object::Object() : id_(gNextId++) { Registry()[id_] = this; }

Object::~Object() { Registry().erase(id_); }

bool Object::HandleMessage(const Telegram&) { return false; }

void Object::Init(const Lanternkit::TWindowStyle& style) {
  typeName_ = style.GetString("typename", "");
  name_ = style.GetString("name", "");
}

Object* Object::Find(Id id) {
  auto& registry = Registry();
  auto it = registry.find(id);
  return it == registry.end() ? nullptr : it->second;
}

size_t Object::LiveCount() { return Registry().size(); }

Object::Id Object::NextId() { return gNextId; }

}  // namespace KIV::Core
