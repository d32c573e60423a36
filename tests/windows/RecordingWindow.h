// A window that writes every call it gets into a shared journal and consumes what it is told to.
#pragma once

#include <string>
#include <vector>

#include "engine/windows/Message.h"
#include "engine/windows/ModalWindow.h"
#include "engine/windows/Window.h"

namespace WindowTests {

using namespace Lanternkit;

using Journal = std::vector<std::string>;

// Formats a point as "(x,y)" for journal entries.
inline std::string At(TWindowPoint p) { return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")"; }

// Wraps a window class so that each overridden call appends "<name> <what>" to the shared journal.
// Handlers return consumes_ as their handled result, with the exceptions noted below.
template <class Base>
class Recording : public Base {
 public:
  Recording(Journal* journal, const std::string& name, bool consumes = false) : consumes_(consumes), journal_(journal) {
    this->SetName(name);
  }
  bool consumes_;
  bool consumeMessages = false;

  bool OnMouseDown(TWindowPoint p) override { return Note("down" + At(p)); }
  bool OnMouseUp(TWindowPoint p) override { return Note("up" + At(p)); }
  bool OnMouseMove(TWindowPoint p) override { return Note("move" + At(p)); }
  bool OnMouseButton(TWindowPoint p, int which) override { return Note("button" + std::to_string(which) + At(p)); }
  void OnMouseLeave() override { Note("leave"); }
  // Keys and characters the recorder does not consume still reach the base class's own handling.
  bool OnKeyDown(int key, int modifiers) override {
    return Note("key" + std::to_string(key) + "/" + std::to_string(modifiers)) || Base::OnKeyDown(key, modifiers);
  }
  bool OnChar(int code) override { return Note("char" + std::to_string(code)) || Base::OnChar(code); }
  // Only a consuming recorder given text longer than one byte reports the text as handled.
  // Single-byte text therefore always falls through.
  bool OnText(const TString& text) override { return Note("text[" + text + "]") && text.size() > 1; }
  void OnFocus(TWindow* previous) override {
    Note("focus<" + (previous ? previous->Name() : std::string("none")));
    Base::OnFocus(previous);
  }
  bool OnMessage(TMessage& message) override {
    Note("message " + message.Name());
    // consumeMessages decides about messages apart from consumes_; otherwise the base class
    // decides.
    return consumeMessages || Base::OnMessage(message);
  }
  // Draw and OnSystemEvent only journal; they do not call the base class.
  void Draw() override { Note("draw"); }
  void OnSystemEvent(int kind, int param) override { Note("system" + std::to_string(kind) + "/" + std::to_string(param)); }

 private:
  // Every handler that returns Note gives back the fixed answer chosen at construction.
  bool Note(const std::string& what) {
    journal_->push_back(this->Name() + " " + what);
    return consumes_;
  }
  Journal* journal_;
};

using RecordingWindow = Recording<TWindow>;
using RecordingModal = Recording<TModalWindow>;

// Records every untargeted message.
class MessageTap : public TMessageHook {
 public:
  // Records each hooked message as "type:name" and consumes it when consume is set.
  bool OnHookMessage(TMessage& message) override {
    seen.push_back(std::to_string(message.Type()) + ":" + message.Name());
    return consume;
  }
  std::vector<std::string> seen;
  bool consume = false;
};

}  // namespace WindowTests
