/*
 * Keeps the singleton's map from names to factories, checks each name before it becomes a script
 * global, and creates objects by looking up their factory. Registering with a script also defines
 * the matching constructor there.
 */
#include "kiv/core/display/DisplayTypeRegistry.h"

#include "engine/core/Log.h"
#include "kiv/core/display/DisplayObject.h"
#include "kiv/core/display/DisplayScriptFunctions.h"

namespace KIV::Core {

namespace {

// Type names become global script functions: only identifiers.
bool IsScriptIdentifier(const std::string& name) {
  // For example, "Bar" and "_x1" pass, "2d" fails on its leading digit and "my-type" fails at the
  // '-'. Bytes outside ASCII letters, digits and '_' also fail.
  if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
  for (char ch : name) {
    bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

DisplayTypeRegistry& DisplayTypeRegistry::Instance() {
  static DisplayTypeRegistry registry;
  return registry;
}

void DisplayTypeRegistry::Register(const std::string& name, DisplayCreateFunction create,
                                   Lanternkit::TScript* script) {
  if (!create || !IsScriptIdentifier(name)) {
    Lanternkit::LogPrintf("RegisterDisplayType: refused type name '%s'", name.c_str());
    return;
  }
  // Registering the same name again silently replaces the earlier factory.
  types_[name] = create;
  if (script) DefineDisplayConstructor(*script, name);
}

DisplayCreateFunction DisplayTypeRegistry::Find(const std::string& name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second;
}

DisplayObject* DisplayTypeRegistry::Create(const std::string& name) const {
  DisplayCreateFunction create = Find(name);
  return create ? create() : nullptr;
}

}  // namespace KIV::Core
