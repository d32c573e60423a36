// The shared state instances: one per state class, created on first request and kept until the
// program shuts down (Clear). Agents use these; screens create fresh instances with Fresh<T>().
#pragma once

#include <memory>
#include <typeindex>

#include "kiv/core/agents/State.h"

namespace KIV::Core {

class StateRegistry {
 public:
  // The shared instance of T, created on first request.
  template <class T>
  static std::shared_ptr<T> Shared() {
    static_assert(std::is_base_of_v<State, T>, "shared states derive from State");
    if (State* existing = Find(typeid(T))) return std::static_pointer_cast<T>(existing->shared_from_this());
    auto created = std::make_shared<T>();
    Insert(typeid(T), created);
    return created;
  }
  // A new instance of T of its own.
  template <class T>
  static std::shared_ptr<T> Fresh() {
    return std::make_shared<T>();
  }
  // The shared instance of T if it was created, without creating it.
  template <class T>
  static T* Peek() {
    return static_cast<T*>(Find(typeid(T)));
  }

  static State* Find(std::type_index stateClass);
  static size_t Size();
  // Releases every shared instance (at shutdown). States still held by a machine live on until it
  // lets them go.
  static void Clear();

 private:
  static void Insert(std::type_index stateClass, std::shared_ptr<State> state);
};

}  // namespace KIV::Core
