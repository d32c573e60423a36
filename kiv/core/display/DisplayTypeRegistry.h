// The display-type registry: script type names ("KivBitmap", "Bar", "PoolBoy") mapped to the
// functions that create their objects. Registering a name with a script host also defines the
// script constructor of that name, which marks a table with its type name and hands it to the
// data scripts' builder.
#pragma once

#include <map>
#include <string>

namespace Lanternkit {
class TScript;
}

namespace KIV::Core {

class DisplayObject;

// Creates a new object with its constructor defaults; the caller owns it until it is added to a
// container.
using DisplayCreateFunction = DisplayObject* (*)();

template <class T>
DisplayObject* CreateDisplayObjectOf() {
  return new T();
}

class DisplayTypeRegistry {
 public:
  static DisplayTypeRegistry& Instance();

  // Stores or replaces the pair. With a script host, also defines the global constructor `name(t)`
  // there. A null function, and a name that is no identifier, are refused.
  void Register(const std::string& name, DisplayCreateFunction create, Lanternkit::TScript* script);
  // Null for an unknown name.
  DisplayCreateFunction Find(const std::string& name) const;
  // A new object, or null for an unknown name.
  DisplayObject* Create(const std::string& name) const;
  bool Has(const std::string& name) const { return types_.count(name) != 0; }
  size_t Size() const { return types_.size(); }
  const std::map<std::string, DisplayCreateFunction>& Types() const { return types_; }
  // Tests start from an empty registry.
  void Clear() { types_.clear(); }

 private:
  DisplayTypeRegistry() = default;
  std::map<std::string, DisplayCreateFunction> types_;
};

}  // namespace KIV::Core
