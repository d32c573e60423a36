// TWindowManager: the owner of the modal stack. It dispatches engine events to the windows (tracking
// windows, overlays, the window under the mouse, the focus window, bubbling up to the modal root),
// queues messages and hands them up the tree to the window script, keeps focus and hover, redraws at
// the frame cadence and creates windows by type name.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Types.h"
#include "engine/windows/Message.h"
#include "engine/windows/Window.h"

namespace Lanternkit {

class TModalWindow;
class TScreen;
class TWindowScript;

// Something drawn over the screen by the root screen and the redraw (made outside the window layer).
class TScreenOverlay {
 public:
  virtual ~TScreenOverlay() = default;
  virtual void Draw() = 0;
};

class TWindowManager {
 public:
  using TWindowFactory = std::function<TWindow*()>;

  // Registers the built-in window types and enters itself as the engine context's window manager.
  TWindowManager();
  // Pops every modal window and deletes the windows, overlays and messages, then the script.
  ~TWindowManager();
  TWindowManager(const TWindowManager&) = delete;
  TWindowManager& operator=(const TWindowManager&) = delete;

  // The engine context's window manager.
  static TWindowManager* Current();

  // --- the window script ---
  // Takes the script; registers SetTopModalOnly in it and defines the Lua constructors of every
  // registered window type.
  void SetScript(std::unique_ptr<TWindowScript> script);
  TWindowScript* Script() const { return script_.get(); }
  void RunScript(const TString& text);

  // --- modal stack ---
  TModalWindow* GetTopModal() const { return modalStack_.empty() ? nullptr : modalStack_.front(); }
  // Top first.
  const std::vector<TModalWindow*>& ModalStack() const { return modalStack_; }
  // A window without a parent becomes a child of the current top (unless it is the root).
  void PushModal(TModalWindow* window);
  void PopModal();
  // Pops until a window with that name or id has been popped; nothing unless the top modal or one of
  // its ancestors has it.
  void PopModalsTo(const TString& nameOrId);
  // The root window: pushed, sized to the screen, activated.
  bool SetMainWindow(TModalWindow* window);
  TModalWindow* RootWindow() const { return root_.Get() ? rootWindow_ : nullptr; }
  // Creates the root screen when there is none (sized width x height), else resizes the root.
  TScreen* EnsureScreen(int width, int height);

  // --- messages ---
  void PostMessage(std::unique_ptr<TMessage> message);
  void PostMessage(int type, const TString& name, TWindow* target = nullptr);
  void DeliverMessages();
  size_t QueuedMessageCount() const { return messages_.size(); }
  void AddHook(TMessageHook* hook);
  void RemoveHook(TMessageHook* hook);

  // --- events and drawing ---
  void Dispatch(const TEvent& event);
  void Redraw();
  void Invalidate() { redrawNeeded_ = true; }
  bool RedrawNeeded() const { return redrawNeeded_; }
  void BlockRedraw(bool blocked) { redrawBlocked_ = blocked; }
  void SetTopModalOnly(bool on) { topModalOnly_ = on; }
  bool TopModalOnly() const { return topModalOnly_; }
  void SetFocusFrame(bool on);
  long RedrawCount() const { return redrawCount_; }
  void SetOverlayObject(std::shared_ptr<TScreenOverlay> overlay) { overlayObject_ = std::move(overlay); }
  TScreenOverlay* OverlayObject() const { return overlayObject_.get(); }

  // --- focus, hover, tracking, overlays ---
  void SetFocus(TWindow* window);
  TWindow* Focus() const { return focus_.Get(); }
  TWindow* Hover() const { return hover_.Get(); }
  void AddTracking(TWindow* window);
  void RemoveTracking(TWindow* window);
  bool IsTracking(const TWindow* window) const;
  // True while the left button is held.
  bool IsMouseCaptured() const { return captured_; }
  // The manager owns overlays; RemoveOverlay hands the window back.
  void AddOverlay(TWindow* window);
  TWindow* RemoveOverlay(TWindow* window);
  const std::vector<TWindow*>& Overlays() const { return overlays_; }
  // The next EV_CHAR or EV_WIDE_CHAR is consumed without a call (after a hot key).
  void SwallowNextChar() { swallowNextChar_ = true; }

  // --- life cycle of windows ---
  // Unlinks the window, keeps it until the next dispatch, and drops it as message target, tracking
  // window, focus, hover and default focus.
  void DeleteLater(TWindow* window);
  void DeleteDeadWindows();
  size_t DeadWindowCount() const { return deadWindows_.size(); }
  // Called by every window's destructor.
  void OnWindowDestroyed(TWindow* window);

  // --- window types ---
  // Stores the factory and, with a script, defines the Lua constructor `name{...}`.
  void RegisterWindowType(const TString& name, TWindowFactory factory);
  bool HasWindowType(const TString& name) const { return types_.count(name) != 0; }
  // Null for an unknown name.
  TWindow* CreateWindow(const TString& typeName) const;

  // Labels go through the string table only when one was loaded.
  void SetStringTablePresent(bool present) { stringTablePresent_ = present; }
  bool StringTablePresent() const { return stringTablePresent_; }

  // Messages delivered per call of DeliverMessages at most (the rest wait for the next call).
  static constexpr int kMaxDeliveriesPerPass = 512;

 private:
  void DispatchMouse(const TEvent& event);
  void DispatchKey(const TEvent& event);
  // Calls the handler of the event kind; true when consumed.
  static bool CallHandler(TWindow* window, const TEvent& event, TWindowPoint point);
  // From `window` up to the modal root (or `stopAt`). Returns true when consumed; `root` receives the
  // modal root reached when the event was not consumed.
  bool Bubble(TWindow* window, const TEvent& event, TWindowPoint point, TWindow* stopAt, TWindow** root);
  void PostFallback(const TEvent& event);
  bool OverlayMouse() const;
  void DeliverOne(std::unique_ptr<TMessage> message);
  void ForgetSubtree(TWindow* window);
  void LeaveTracking();
  void DrawWindow(TWindow* window, int kind, const TWindowRect& clip);
  void DrawHoverFrame();
  void DefineLuaConstructor(const TString& name);

  std::vector<TModalWindow*> modalStack_;  // top first
  std::vector<TWindow*> deadWindows_;
  std::vector<TWindow*> overlays_;
  std::vector<TWindowRef> tracking_;
  std::deque<std::unique_ptr<TMessage>> messages_;
  std::vector<TMessageHook*> hooks_;
  TModalWindow* rootWindow_ = nullptr;
  TWindowRef root_;
  TWindowRef focus_, hover_;
  std::unique_ptr<TWindowScript> script_;
  std::map<TString, TWindowFactory> types_;
  std::shared_ptr<TScreenOverlay> overlayObject_;

  int lastRedraw_ = 0;
  bool hasRedrawn_ = false;
  bool drawing_ = false;
  bool stopRedraw_ = false;
  bool redrawNeeded_ = true;
  bool redrawBlocked_ = false;
  bool topModalOnly_ = false;
  bool focusFrame_ = false;
  bool swallowNextChar_ = false;
  bool captured_ = false;
  bool delivering_ = false;
  bool stringTablePresent_ = false;
  bool shuttingDown_ = false;
  long redrawCount_ = 0;
};

}  // namespace Lanternkit
