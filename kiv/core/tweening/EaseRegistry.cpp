#include "kiv/core/tweening/EaseRegistry.h"

#include "kiv/core/tweening/EaseFunctions.h"

namespace KIV::Core::Tweening {

EaseRegistry& EaseRegistry::Instance() {
  static EaseRegistry registry;
  // The standard eases go in with the registry itself, so that even another file's static
  // initialiser that asks for an ease finds them.
  static const bool filled = (RegisterStandardEases(registry), true);
  (void)filled;
  return registry;
}

void EaseRegistry::Register(const std::string& name, EaseFunction function) {
  if (!function) return;
  if (functions_.emplace(name, function).second) {
    names_.push_back(name);
  } else {
    functions_[name] = function;
  }
}

EaseFunction EaseRegistry::Find(const std::string& name) const {
  auto it = functions_.find(name);
  return it == functions_.end() ? nullptr : it->second;
}

// Forces the registry to be filled during static initialisation, before main and before any script runs.
static const bool gStandardEasesRegistered = !EaseRegistry::Instance().Names().empty();

}  // namespace KIV::Core::Tweening
