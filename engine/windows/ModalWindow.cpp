/*
 * A modal window that closes on kCloseWindow messages, maps keys to buttons and passes the focus
 * on to a chosen child. Buttons register themselves as default or cancel during their own Init,
 * and hot keys are stored in canonical form. OnKeyDown and OnChar turn key events into
 * TButton::Press calls. Focus, button and cover windows are held as TWindowRef and read back
 * through Get.
 */
#include "engine/windows/ModalWindow.h"

#include <cstring>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/windows/Button.h"
#include "engine/windows/HotKey.h"
#include "engine/windows/Message.h"
#include "engine/windows/WindowManager.h"

namespace Lanternkit {

TModalWindow::TModalWindow() { SetFlag(kWindowModalRoot | kWindowFocusScope, true); }

TModalWindow::~TModalWindow() {
  if (!popped_) return;
  if (TWindowManager* manager = Manager()) manager->PostMessage(kModalClosed, IdText());
}

bool TModalWindow::IsKindOf(const char* type) const {
  return (type && std::strcmp(type, "TModalWindow") == 0) || TLayeredWindow::IsKindOf(type);
}

bool TModalWindow::Activate() {
  clock_.Start();
  return true;
}

void TModalWindow::PostCreate(const TWindowStyle& style) {
  FitToChildren();
  TLayeredWindow::PostCreate(style);
}

// Other message types are left unhandled. kCloseWindow with an empty name closes nothing but is
// still consumed.
bool TModalWindow::OnMessage(TMessage& message) {
  if (message.Type() != kCloseWindow) return false;
  if (!message.Name().empty())
    if (TWindowManager* manager = Manager()) manager->PopModalsTo(message.Name());
  return true;
}

// Keys are stored in canonical form, so "Control-x" and "ctrl-X" share one entry. A description
// that becomes empty is ignored.
void TModalWindow::RegisterHotkey(const TString& key, const TString& buttonName) {
  TString canonical = CanonicalHotKey(key);
  if (canonical.empty()) return;
  if (buttonName.empty())
    hotkeys_.erase(canonical);
  else
    hotkeys_[canonical] = buttonName;
}

bool TModalWindow::PressButtonNamed(const TString& name) {
  auto* button = dynamic_cast<TButton*>(FindChild(name));
  if (!button) {
    LogPrintf("ERROR: Hot key button not found. Button:'%s'", name.c_str());
    return false;
  }
  button->Press();
  return true;
}

// Tries the exact modified press first and then the "@" form; for example, Ctrl+Q looks up
// "ctrl-Q" and then "@Q", so an "@" key fires whatever modifiers are held. The next character is
// swallowed after any table hit, even when no button of that name exists.
bool TModalWindow::OnKeyDown(int key, int modifiers) {
  if (hotkeys_.empty() || !IsHotKeyCharacter(key)) return false;
  auto hit = hotkeys_.find(CanonicalHotKey(HotKeyForPress(key, modifiers)));
  if (hit == hotkeys_.end()) hit = hotkeys_.find(CanonicalHotKey(TString("@") + static_cast<char>(key)));
  if (hit == hotkeys_.end()) return false;
  TString buttonName = hit->second;  // the press may change the table
  PressButtonNamed(buttonName);
  if (TWindowManager* manager = Manager()) manager->SwallowNextChar();
  return true;
}

// Without an enabled button for the key, kDefaultAction goes to the focus window, or to this
// window when nothing has the focus.
bool TModalWindow::OnChar(int code) {
  if (code == KEY_ENTER || code == KEY_ESCAPE) {
    TButton* button = code == KEY_ENTER ? DefaultButton() : CancelButton();
    if (button && button->IsEnabled()) {
      button->Press();
    } else if (TWindowManager* manager = Manager()) {
      TWindow* focus = manager->Focus();
      manager->PostMessage(kDefaultAction, "", focus ? focus : this);
    }
  }
  return true;
}

// Redirects only while this window itself holds the focus, and never to itself.
void TModalWindow::OnFocus(TWindow* previous) {
  (void)previous;
  TWindow* target = defaultFocus_.Get();
  if (!target || target == this) return;
  if (TWindowManager* manager = Manager(); manager && manager->Focus() == this) manager->SetFocus(target);
}

void TModalWindow::SetDefaultFocus(TWindow* window) {
  defaultFocus_ = TWindowRef(window);
  TWindowManager* manager = Manager();
  if (window && window != this && manager && manager->Focus() == this) manager->SetFocus(window);
}

void TModalWindow::SetDefaultButton(TButton* button) { defaultButton_ = TWindowRef(button); }
void TModalWindow::SetCancelButton(TButton* button) { cancelButton_ = TWindowRef(button); }

TButton* TModalWindow::DefaultButton() const { return static_cast<TButton*>(defaultButton_.Get()); }
TButton* TModalWindow::CancelButton() const { return static_cast<TButton*>(cancelButton_.Get()); }

// Skips entries whose references now read as null.
std::vector<TWindow*> TModalWindow::FullCover() const {
  std::vector<TWindow*> out;
  for (const TWindowRef& ref : fullCover_)
    if (TWindow* w = ref.Get()) out.push_back(w);
  return out;
}

}  // namespace Lanternkit
