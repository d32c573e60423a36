// A main script that runs handed-over functions at once, as a window script waiting in its coroutine
// would on its next resumption. Needs lk_script.
#pragma once

#include <lua.hpp>

#include "engine/script/Script.h"

namespace TestSupport {

class WaitingScript : public Lanternkit::TScript {
 public:
  bool DeferCall() override {
    ++deferred;
    if (lua_pcall(GetState(), 0, 0, 0) != 0) lua_pop(GetState(), 1);
    return true;
  }
  int deferred = 0;
};

}  // namespace TestSupport
