// TModalWindow: a window that can sit on the modal stack. It has its own task list and clock (run and
// running only while it is on top), hot keys, a default and a cancel button, and the window that takes
// the focus when it is focused.
#pragma once

#include <map>
#include <vector>

#include "engine/core/Task.h"
#include "engine/windows/LayeredWindow.h"

namespace Lanternkit {

class TButton;

class TModalWindow : public TLayeredWindow {
 public:
  TModalWindow();
  ~TModalWindow() override;

  const char* GetClassName() const override { return "TModalWindow"; }
  bool IsKindOf(const char* type) const override;

  // Starts the clock (the task list then runs on it).
  bool Activate() override;
  // Always fits to the children first.
  void PostCreate(const TWindowStyle& style) override;
  // Consumes kCloseWindow; a non-empty name pops the modal windows down to that name or id.
  bool OnMessage(TMessage& message) override;
  // Hot keys; a hit presses the button and swallows the next character.
  bool OnKeyDown(int key, int modifiers) override;
  // Enter presses the default button, Escape the cancel button (else kDefaultAction goes to the
  // focus window). Every character is consumed.
  bool OnChar(int code) override;
  // Hands the focus on to the default focus window.
  void OnFocus(TWindow* previous) override;

  // Stores the canonical key with the button name; an empty name removes the key.
  virtual void RegisterHotkey(const TString& key, const TString& buttonName);
  const std::map<TString, TString>& Hotkeys() const { return hotkeys_; }

  // Setting it while this window has the focus moves the focus at once.
  void SetDefaultFocus(TWindow* window);
  TWindow* DefaultFocus() const { return defaultFocus_.Get(); }
  void SetDefaultButton(TButton* button);
  void SetCancelButton(TButton* button);
  TButton* DefaultButton() const;
  TButton* CancelButton() const;
  void AddFullCover(TWindow* child) { fullCover_.push_back(child); }
  std::vector<TWindow*> FullCover() const;

  TTaskList& Tasks() { return tasks_; }
  TClock& Clock() { return clock_; }

  // Set by the window manager when it pops this window; a popped window posts kModalClosed (named
  // with its id) when it is deleted.
  void MarkPopped() { popped_ = true; }
  bool WasPopped() const { return popped_; }

 private:
  // The button named `name` under this window; logs when missing.
  bool PressButtonNamed(const TString& name);

  TWindowRef defaultFocus_;
  TWindowRef defaultButton_, cancelButton_;
  std::vector<TWindowRef> fullCover_;
  std::map<TString, TString> hotkeys_;
  TClock clock_;
  bool popped_ = false;
  // Last, so that it goes first: its window tasks point at the clock.
  TTaskList tasks_;
};

}  // namespace Lanternkit
