// Window messages: a type, a name and an optional target window, queued by the window manager and
// handed up the window tree, then to the window script. A message may carry a script command (a Lua
// function run inside the script's coroutine when the message reaches it).
#pragma once

#include <memory>

#include "engine/core/Types.h"
#include "engine/script/LuaValue.h"
#include "engine/windows/Window.h"

namespace Lanternkit {

class TMessage {
 public:
  TMessage(int type, const TString& name, TWindow* target = nullptr) : type_(type), name_(name), target_(target) {}
  virtual ~TMessage() = default;
  TMessage(const TMessage&) = delete;
  TMessage& operator=(const TMessage&) = delete;

  int Type() const { return type_; }
  const TString& Name() const { return name_; }
  // Null: the focus window or the top modal window. A deleted target reads as null.
  TWindow* Target() const { return target_.Get(); }
  void SetTarget(TWindow* target) { target_ = TWindowRef(target); }

  TLuaFunction* Command() const { return command_.get(); }
  void SetCommand(std::unique_ptr<TLuaFunction> command) { command_ = std::move(command); }
  std::unique_ptr<TLuaFunction> TakeCommand() { return std::move(command_); }

 private:
  int type_;
  TString name_;
  TWindowRef target_;
  std::unique_ptr<TLuaFunction> command_;
};

// A message posted from Lua: it keeps the message userdata it came from, so that the same Lua object
// comes back when the message reaches Lua again.
class TLuaMessageWrapper : public TMessage {
 public:
  TLuaMessageWrapper(int type, const TString& name, std::unique_ptr<TLuaObjectWrapper> userdata)
      : TMessage(type, name), userdata_(std::move(userdata)) {}
  const TLuaObjectWrapper* Userdata() const { return userdata_.get(); }

 private:
  std::unique_ptr<TLuaObjectWrapper> userdata_;
};

// Offered every untargeted message before any window; true consumes it.
class TMessageHook {
 public:
  virtual ~TMessageHook() = default;
  virtual bool OnHookMessage(TMessage& message) = 0;
};

}  // namespace Lanternkit
