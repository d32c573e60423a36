/*
 * Keeps one shared state instance per state class in a single map held by SharedInstances, which
 * Find, Size, Insert and Clear all reach. The map is created on the first call, so it exists
 * before any state is looked up.
 */
#include "kiv/core/agents/StateRegistry.h"

#include <unordered_map>
#include <utility>

namespace KIV::Core {

namespace {
using Instances = std::unordered_map<std::type_index, std::shared_ptr<State>>;
Instances& SharedInstances() {
  static Instances instances;
  return instances;
}
}  // namespace

State* StateRegistry::Find(std::type_index stateClass) {
  auto& instances = SharedInstances();
  auto it = instances.find(stateClass);
  return it == instances.end() ? nullptr : it->second.get();
}

size_t StateRegistry::Size() { return SharedInstances().size(); }

void StateRegistry::Insert(std::type_index stateClass, std::shared_ptr<State> state) {
  // Storing again for the same class replaces the instance already kept.
  SharedInstances()[stateClass] = std::move(state);
}

void StateRegistry::Clear() {
  // Destructors may ask the registry again; let them see it empty.
  Instances released;
  released.swap(SharedInstances());
  released.clear();
}

}  // namespace KIV::Core
