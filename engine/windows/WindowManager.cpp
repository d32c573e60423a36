/*
 * Keeps the window manager's state: registered window types, the modal stack, focus, tracking and
 * overlays, deferred deletion and the message queue. Windows leave in two steps: PopModal or
 * DeleteLater unlinks the window, clears references into its subtree through ForgetSubtree and
 * queues it in deadWindows_, and DeleteDeadWindows frees it at the start of the next dispatch.
 * OnWindowDestroyed, called from window destructors, removes the window from the raw pointer
 * lists. Messages wait in a FIFO queue; DeliverOne offers each untargeted one to the hooks, then
 * passes it up the target's parent chain, and hands it to the window script when no window took
 * it.
 */
#include "engine/windows/WindowManager.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/windows/Button.h"
#include "engine/windows/Image.h"
#include "engine/windows/ModalWindow.h"
#include "engine/windows/Screen.h"
#include "engine/windows/Slider.h"
#include "engine/windows/Text.h"
#include "engine/windows/TextEdit.h"
#include "engine/windows/WindowScript.h"

namespace Lanternkit {

namespace {

// Only the first manager built is stored here; Current falls back to it when the engine context
// has no window manager.
TWindowManager* gLastManager = nullptr;

// Letters, digits and underscores, not starting with a digit, because every registered name is
// also defined as a Lua constructor.
bool IsIdentifier(const TString& name) {
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

// OnModalPopped for the tree, children first.
void NotifyPopped(TWindow* window) {
  // Walks a copy of the child list, since an OnModalPopped handler may change it.
  std::vector<TWindow*> children = window->Children();
  for (TWindow* child : children) NotifyPopped(child);
  window->OnModalPopped();
}

}  // namespace

TWindowManager::TWindowManager() {
  if (!gLastManager) gLastManager = this;
  if (TEngineContext* context = TEngineContext::Current(); context && !context->windowManager)
    context->windowManager = this;
  RegisterWindowType("Window", [] { return new TWindow(); });
  RegisterWindowType("Text", [] { return new TText(); });
  RegisterWindowType("Button", [] { return new TButton(); });
  RegisterWindowType("Bitmap", [] { return new TImage(); });
  RegisterWindowType("TextEdit", [] { return new TTextEdit(); });
  RegisterWindowType("Slider", [] { return new TSlider(); });
}

TWindowManager::~TWindowManager() {
  // Set before anything is popped or deleted.
  shuttingDown_ = true;
  while (!modalStack_.empty()) PopModal();
  DeleteDeadWindows();
  std::vector<TWindow*> overlays;
  overlays.swap(overlays_);
  for (TWindow* overlay : overlays) delete overlay;
  // The root is deleted only while root_ still refers to a live window.
  if (TWindow* root = root_.Get()) delete root;
  // A second pass frees windows that the destructors above queued with DeleteLater.
  DeleteDeadWindows();
  messages_.clear();  // their Lua references go before the script
  hooks_.clear();
  script_.reset();
  if (TEngineContext* context = TEngineContext::Current(); context && context->windowManager == this)
    context->windowManager = nullptr;
  if (gLastManager == this) gLastManager = nullptr;
}

TWindowManager* TWindowManager::Current() {
  TEngineContext* context = TEngineContext::Current();
  if (context && context->windowManager) return context->windowManager;
  return gLastManager;
}

// --- script ---

void TWindowManager::SetScript(std::unique_ptr<TWindowScript> script) {
  script_ = std::move(script);
  if (!script_) return;
  script_->RegisterFunction("SetTopModalOnly", [this](lua_State* L) -> int {
    // Numbers count as true when non-zero, so 0 turns the setting off even though 0 is true in
    // Lua; any other value follows Lua truthiness.
    SetTopModalOnly(lua_type(L, 1) == LUA_TNUMBER ? lua_tonumber(L, 1) != 0 : lua_toboolean(L, 1) != 0);
    return 0;
  });
  // Types registered before the script existed get their constructors here; types registered later
  // get them in RegisterWindowType.
  for (const auto& [name, factory] : types_) DefineLuaConstructor(name);
  if (TModalWindow* top = GetTopModal()) script_->SetCurrentWindow(top);
}

void TWindowManager::RunScript(const TString& text) {
  if (script_) script_->DoLuaString(text);
}

// --- window types ---

void TWindowManager::RegisterWindowType(const TString& name, TWindowFactory factory) {
  // A bad name or an empty factory is logged and ignored; registering a name again replaces the
  // earlier factory.
  if (!IsIdentifier(name) || !factory) {
    LogPrintf("RegisterWindowType: '%s' is not a usable type name", name.c_str());
    return;
  }
  types_[name] = std::move(factory);
  if (script_) DefineLuaConstructor(name);
}

void TWindowManager::DefineLuaConstructor(const TString& name) {
  // Name{ ... } hands the table to Creating, marks it with the type name and answers the function
  // that builds the window.
  static constexpr TLuaFunctionMaker kWindowConstructor{R"lua(
return function(name)
  return function(table)
    Creating(name, table)
    table.typename = name
    return function() DoWindow(table) end
  end
end
)lua", "window constructor"};
  DefineMadeFunction(script_->GetState(), kWindowConstructor, name);
}

TWindow* TWindowManager::CreateWindow(const TString& typeName) const {
  auto it = types_.find(typeName);
  // Each call runs the factory and so returns a new window.
  return it == types_.end() ? nullptr : it->second();
}

// --- modal stack ---

void TWindowManager::PushModal(TModalWindow* window) {
  // Null and already stacked windows are ignored, so no window is ever on the stack twice.
  if (!window || std::find(modalStack_.begin(), modalStack_.end(), window) != modalStack_.end()) return;
  // Hover is dropped and every tracking window gets OnMouseLeave before the new window covers
  // them.
  hover_.Reset();
  LeaveTracking();
  TModalWindow* previous = GetTopModal();
  if (!window->Parent() && previous && window != rootWindow_) previous->AddChild(window, false);
  // The front of the vector is the top of the stack.
  modalStack_.insert(modalStack_.begin(), window);
  if (previous) {
    previous->OnCovered(window);
    // The covered window's clock stays paused until PopModal makes it the top again.
    previous->Clock().Pause();
  }
  SetFocus(window);
  if (script_) script_->SetCurrentWindow(window);
  window->Activate();
  // A window without a width takes its parent's size, else the context's, else 800 by 600.
  if (window->Width() == 0) {
    TEngineContext* context = TEngineContext::Current();
    int width = window->Parent() ? window->Parent()->Width() : context ? context->Width() : 800;
    int height = window->Parent() ? window->Parent()->Height() : context ? context->Height() : 600;
    window->SetSize(width, height);
  }
  Invalidate();
}

void TWindowManager::PopModal() {
  TModalWindow* top = GetTopModal();
  if (!top) return;
  // Removed before any callback runs, so GetTopModal already answers the next window.
  modalStack_.erase(modalStack_.begin());
  top->MarkPopped();
  ForgetSubtree(top);
  if (top->Parent()) top->Parent()->RemoveChild(top);
  // Not queued twice when DeleteLater already queued it, so it is freed only once.
  if (std::find(deadWindows_.begin(), deadWindows_.end(), top) == deadWindows_.end()) deadWindows_.push_back(top);
  if (TModalWindow* next = GetTopModal()) {
    if (script_) script_->SetCurrentWindow(next);
    SetFocus(next);
    next->Clock().Start();
  } else if (script_) {
    script_->SetCurrentWindow(nullptr);
  }
  // The popped tree is told, children first, after the new top has focus and its clock runs.
  NotifyPopped(top);
  Invalidate();
  stopRedraw_ = true;
}

void TWindowManager::PopModalsTo(const TString& nameOrId) {
  TModalWindow* top = GetTopModal();
  if (!top || nameOrId.empty()) return;
  bool present = false;
  // The name or id must belong to the top modal window or one of its ancestors, which may be
  // non-modal windows.
  for (TWindow* w = top; w && !present; w = w->Parent())
    present = w->Name() == nameOrId || w->IdText() == nameOrId;
  if (!present) return;
  // Pops every window above the first stacked window whose name or id matches, and that window
  // too.
  while (TModalWindow* modal = GetTopModal()) {
    bool match = modal->Name() == nameOrId || modal->IdText() == nameOrId;
    PopModal();
    if (match) break;
  }
  if (TModalWindow* next = GetTopModal()) next->Clock().Start();
}

bool TWindowManager::SetMainWindow(TModalWindow* window) {
  if (!window) return false;
  // RootWindow answers rootWindow_ only while root_ still refers to a live window.
  rootWindow_ = window;
  root_ = TWindowRef(window);
  PushModal(window);
  // Sized to the context again after PushModal, which may have sized it from a parent.
  if (TEngineContext* context = TEngineContext::Current()) window->SetSize(context->Width(), context->Height());
  return window->Activate();
}

TScreen* TWindowManager::EnsureScreen(int width, int height) {
  if (TModalWindow* root = RootWindow()) {
    root->SetSize(width, height);
    // An existing root that is not a TScreen is resized and yields null.
    return dynamic_cast<TScreen*>(root);
  }
  auto* screen = new TScreen();
  SetMainWindow(screen);
  screen->SetSize(width, height);
  return screen;
}

// --- focus, tracking, overlays ---

void TWindowManager::SetFocus(TWindow* window) {
  // Counts nested calls from OnFocus handlers; beyond 8 levels further focus requests are ignored.
  static int depth = 0;
  if (depth > 8) return;  // default focus windows that point at each other
  ++depth;
  TWindow* previous = Focus();
  focus_ = TWindowRef(window);
  // OnFocus gets the previous focus window, which may be null.
  if (window) window->OnFocus(previous);
  --depth;
}

void TWindowManager::SetFocusFrame(bool on) {
  focusFrame_ = on;
  Invalidate();
}

void TWindowManager::AddTracking(TWindow* window) {
  if (window && !IsTracking(window)) tracking_.emplace_back(window);
}

void TWindowManager::RemoveTracking(TWindow* window) {
  // Also prunes references to windows that no longer exist.
  std::erase_if(tracking_, [window](const TWindowRef& ref) { return ref.Refers(window) || !ref.Get(); });
}

bool TWindowManager::IsTracking(const TWindow* window) const {
  return std::any_of(tracking_.begin(), tracking_.end(), [window](const TWindowRef& ref) { return ref.Refers(window); });
}

void TWindowManager::LeaveTracking() {
  std::vector<TWindowRef> tracked;
  // Emptied before any OnMouseLeave runs, so a handler that calls AddTracking starts a new list.
  tracked.swap(tracking_);
  for (const TWindowRef& ref : tracked)
    if (TWindow* window = ref.Get()) window->OnMouseLeave();
}

void TWindowManager::AddOverlay(TWindow* window) {
  // Null and duplicates are ignored; from here on the manager owns the window.
  if (!window || std::find(overlays_.begin(), overlays_.end(), window) != overlays_.end()) return;
  overlays_.push_back(window);
  Invalidate();
}

TWindow* TWindowManager::RemoveOverlay(TWindow* window) {
  auto it = std::find(overlays_.begin(), overlays_.end(), window);
  // A window that is not listed yields null and stays with the caller.
  if (it == overlays_.end()) return nullptr;
  overlays_.erase(it);
  Invalidate();
  return window;
}

// --- life cycle ---

void TWindowManager::ForgetSubtree(TWindow* window) {
  // Focus and hover are cleared when they lie inside the subtree.
  if (window->IsAncestorOf(focus_.Get())) focus_.Reset();
  if (window->IsAncestorOf(hover_.Get())) hover_.Reset();
  std::erase_if(tracking_, [window](const TWindowRef& ref) { return !ref.Get() || window->IsAncestorOf(ref.Get()); });
  for (TModalWindow* modal : modalStack_)
    if (window->IsAncestorOf(modal->DefaultFocus())) modal->SetDefaultFocus(nullptr);
  // Messages aimed into the subtree become untargeted and go through the hooks and the focus
  // window when delivered.
  for (auto& message : messages_)
    if (window->IsAncestorOf(message->Target())) message->SetTarget(nullptr);
  if (script_) script_->ForgetSubtree(window);
}

void TWindowManager::DeleteLater(TWindow* window) {
  if (!window || std::find(deadWindows_.begin(), deadWindows_.end(), window) != deadWindows_.end()) return;
  ForgetSubtree(window);
  // Modal windows inside leave the stack without being popped.
  std::erase_if(modalStack_, [window](TModalWindow* modal) { return window->IsAncestorOf(modal); });
  // Focus lost with the subtree falls back to the top modal window.
  if (focus_.Get() == nullptr)
    if (TModalWindow* top = GetTopModal()) focus_ = TWindowRef(top);
  if (TWindow* parent = window->Parent()) parent->RemoveChild(window);
  RemoveOverlay(window);
  deadWindows_.push_back(window);
  Invalidate();
}

void TWindowManager::DeleteDeadWindows() {
  // Loops because destructors may queue more windows; the swap sends these to a fresh list.
  while (!deadWindows_.empty()) {
    std::vector<TWindow*> doomed;
    doomed.swap(deadWindows_);
    for (TWindow* window : doomed) delete window;
  }
}

void TWindowManager::OnWindowDestroyed(TWindow* window) {
  // Removes raw pointers so a destroyed window is never popped, deleted or drawn as an overlay
  // again.
  std::erase(modalStack_, window);
  std::erase(deadWindows_, window);
  std::erase(overlays_, window);
  std::erase_if(tracking_, [window](const TWindowRef& ref) { return ref.Refers(window) || !ref.Get(); });
  if (rootWindow_ == window) {
    rootWindow_ = nullptr;
    root_.Reset();
  }
  if (script_) script_->ForgetSubtree(window);
}

// --- messages ---

void TWindowManager::PostMessage(std::unique_ptr<TMessage> message) {
  // A null message is ignored.
  if (message) messages_.push_back(std::move(message));
}

void TWindowManager::PostMessage(int type, const TString& name, TWindow* target) {
  PostMessage(std::make_unique<TMessage>(type, name, target));
}

void TWindowManager::AddHook(TMessageHook* hook) {
  if (hook && std::find(hooks_.begin(), hooks_.end(), hook) == hooks_.end()) hooks_.push_back(hook);
}

void TWindowManager::RemoveHook(TMessageHook* hook) { std::erase(hooks_, hook); }

void TWindowManager::DeliverMessages() {
  // A nested call returns at once; messages it would deliver are taken by the loop already
  // running.
  if (delivering_) return;
  delivering_ = true;
  // Messages posted during delivery count toward the 512, so a message that always posts another
  // cannot keep one call running forever.
  for (int delivered = 0; delivered < kMaxDeliveriesPerPass && !messages_.empty(); ++delivered) {
    std::unique_ptr<TMessage> message = std::move(messages_.front());
    messages_.pop_front();
    DeliverOne(std::move(message));
  }
  delivering_ = false;
}

void TWindowManager::DeliverOne(std::unique_ptr<TMessage> message) {
  // kQuitNow ends the engine and reaches neither windows nor the script.
  if (message->Type() == kQuitNow) {
    if (TEngineContext* context = TEngineContext::Current()) context->Quit(0);
    return;
  }
  TWindow* target = message->Target();
  if (!target) {
    // A hook may add or remove hooks (and free them) while it runs: walk a copy, and call only those
    // still registered.
    std::vector<TMessageHook*> hooks = hooks_;
    for (TMessageHook* hook : hooks)
      if (std::find(hooks_.begin(), hooks_.end(), hook) != hooks_.end() && hook->OnHookMessage(*message)) return;
    target = Focus();
    if (!target) target = GetTopModal();
    if (!target) return;
  }
  bool consumed = false;
  // Walks up from the target until a window takes the message or the modal root is reached.
  for (TWindow* window = target; window && !consumed;) {
    if (window->OnMessage(*message)) {
      consumed = true;
      break;
    }
    if (window->IsModalRoot()) {
      auto* modal = dynamic_cast<TModalWindow*>(window);
      TWindow* defaultFocus = modal ? modal->DefaultFocus() : nullptr;
      // The modal window's default focus is asked only when the target is not inside it, so that
      // window is not asked twice.
      if (defaultFocus && !defaultFocus->IsAncestorOf(target)) consumed = defaultFocus->OnMessage(*message);
      break;
    }
    window = window->Parent();
  }
  if (!consumed) {
    // A message no window took goes to the script whole.
    if (script_) script_->DeliverMessage(std::move(message));
    return;
  }
  // A window took the message; a command that came with it still goes to the script.
  if (message->Command() && script_) {
    // The command moves into a new kCommandOnly message with an empty name; the consumed message
    // is dropped.
    auto command = std::make_unique<TMessage>(kCommandOnly, "");
    command->SetCommand(message->TakeCommand());
    script_->DeliverMessage(std::move(command));
  }
}

}  // namespace Lanternkit
