// TWindowScript: the window manager's script host. It registers the window functions and runs the
// window library ("gScreenInit"); its coroutine waits for messages in HandleGetMessage and is resumed
// by message delivery (or by its task when a wait times out).
//
// Delivery of a message (and of the command that may come with it):
//   - the coroutine waits in HandleGetMessage: it is resumed with the message (a kCommandOnly message
//     when there is only a command) and the command;
//   - no coroutine is suspended: both go to the Lua queues gMessageQueue and gCommandQueue;
//   - the script is running, or suspended without waiting: the command is called at once and the
//     message is dropped (with a log line).
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/script/Script.h"

namespace Lanternkit {

class TMessage;
class TWindow;
class TWindowManager;

class TWindowScript : public TScript {
 public:
  explicit TWindowScript(TWindowManager* manager);
  ~TWindowScript() override;

  TWindowManager* Manager() const { return manager_; }

  // The current window: the top of the window stack (the modal window being built, then each window
  // created inside it).
  TWindow* CurrentWindow() const;
  // The stack becomes just this window (empty for null).
  void SetCurrentWindow(TWindow* window);
  void PushCurrentWindow(TWindow* window);
  // Pops the current window, never the last one.
  void PopCurrentWindow();
  size_t WindowStackSize() const { return windows_.size(); }
  // Drops the window and its descendants from the stack.
  void ForgetSubtree(TWindow* window);

  void DeliverMessage(std::unique_ptr<TMessage> message);
  // Resumes a waiting coroutine with no values (HandleGetMessage returns nothing).
  void ResumeWithNothing();
  bool IsWaitingForMessage() const { return waiting_; }

  // Pushes the Lua object of a message onto L (a new userdata that owns it, or the userdata a Lua
  // message came from).
  static void PushMessage(lua_State* L, std::unique_ptr<TMessage> message);
  // The message of a message userdata, or null.
  static TMessage* ToMessage(lua_State* L, int index);
  static constexpr const char* kMessageMetatable = "lfMessageMetatable";

  // A call made while the coroutine waits is delivered into it as a command.
  bool DeferCall() override;
  bool Animate() override;

  // What "_SetState" recorded (the default host integration keeps the values).
  const std::map<TString, TString>& States() const { return states_; }

  // Called by HandleGetMessage: true when L is this script's running coroutine.
  bool CanWaitOn(lua_State* L) const;
  // Schedules the wake-up (none without a timeout) and marks the script as waiting.
  void BeginWait(bool hasTimeout, int timeoutMs);

 private:
  void RegisterFunctions();
  void RegisterBuildingFunctions();
  void RegisterWidgetFunctions();
  void RegisterMessageFunctions();
  void RegisterServiceFunctions();
  void AfterResume();
  void QueueForLater(std::unique_ptr<TMessage> message);
  // Appends the value on top of the stack to the script's list `queue` with table.insert; pops it.
  void AppendToQueue(const char* queue);
  void CallCommandNow(TLuaFunction& command);

  TWindowManager* manager_;
  std::vector<TWindow*> windows_;  // the window stack; entries are dropped when windows go
  bool waiting_ = false;
  std::map<TString, TString> states_;
};

// The built-in window library source (chunk "gScreenInit").
extern const char kWindowLibrarySource[];
extern const unsigned long kWindowLibrarySize;

}  // namespace Lanternkit
