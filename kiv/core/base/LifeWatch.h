// Tells code that calls out (event handlers, script commands, end actions) whether the object it
// runs in was destroyed meanwhile. The object holds a LifeToken; the running code keeps a LifeWatch
// on the stack and checks Alive() after every call that may have deleted the object.
#pragma once

namespace KIV::Core {

class LifeWatch;

class LifeToken {
 public:
  LifeToken() = default;
  LifeToken(const LifeToken&) = delete;
  LifeToken& operator=(const LifeToken&) = delete;
  ~LifeToken();

 private:
  friend class LifeWatch;
  LifeWatch* watches_ = nullptr;
};

class LifeWatch {
 public:
  // Out of line: the watch links itself into the token's list, which lives longer than the watch.
  explicit LifeWatch(LifeToken& token);
  LifeWatch(const LifeWatch&) = delete;
  LifeWatch& operator=(const LifeWatch&) = delete;
  ~LifeWatch();

  bool Alive() const { return alive_; }

 private:
  friend class LifeToken;
  LifeToken* token_;
  LifeWatch* next_;
  bool alive_ = true;
};

}  // namespace KIV::Core
