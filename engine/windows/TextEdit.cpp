/*
 * TTextEdit keeps the typed text in content_, apart from TText's label, and supplies it through
 * the Markup override. TText's layout then draws it escaped or masked, with a caret that blinks
 * while the field has focus. OnKeyDown claims key presses, and the characters themselves arrive
 * through OnChar, as single codes, or OnText, as multi-byte strings. Every accepted edit goes
 * through Changed, which dirties the layout, asks for a redraw and posts kTextEditChanged.
 */
#include "engine/windows/TextEdit.h"

#include <cstring>

#include "engine/core/EngineContext.h"
#include "engine/core/Event.h"
#include "engine/script/LuaStack.h"
#include "engine/script/WindowStyle.h"
#include "engine/windows/Message.h"
#include "engine/windows/WindowDrawing.h"
#include "engine/windows/WindowManager.h"

namespace Lanternkit {

namespace {

constexpr int kCaretBlinkMs = 500;

}  // namespace

TTextEdit::TTextEdit() { SetFlag(kWindowFocusScope, true); }

bool TTextEdit::IsKindOf(const char* type) const {
  return (type && std::strcmp(type, "TTextEdit") == 0) || TText::IsKindOf(type);
}

void TTextEdit::Init(const TWindowStyle& style) {
  password_ = style.GetBool("password", false);
  maxLength_ = std::max(0, LuaNumberTo<int>(style.GetNumber("length", 0)));
  ignore_ = style.GetString("ignore", "");
  utf8_ = style.GetBool("utf8", false);
  TText::Init(style);
  // TText::Init has already applied the raw label; this call replaces it with the resolved text,
  // so a string-table key shows its text.
  SetLabel(ResolveLabel(style.GetString("label", "")));
}

void TTextEdit::SetLabel(const TString& text) {
  // The "#" prefix makes ResolveLabel take the text literally, so typed "12" or a typed key name
  // is never looked up. MarkTextChanged is needed because TText::SetLabel returns early when the
  // text is unchanged.
  TText::SetLabel("#" + text);
  content_ = text;
  MarkTextChanged();
}

bool TTextEdit::HasFocus() const {
  TWindowManager* manager = Manager();
  return manager && manager->Focus() == this;
}

TString TTextEdit::Markup() const {
  TString shown = password_ ? TString(CountCharacters(content_), '*') : EscapeMarkup(content_);
  TEngineContext* context = TEngineContext::Current();
  // With 500 ms phases, the caret shows from 0 to 499 ms, hides from 500 to 999 ms, and so on; the
  // markup thus changes over time, and Graphic() notices this by comparing it with the last
  // markup.
  bool caretOn = context && (context->GetTime() / kCaretBlinkMs) % 2 == 0;
  if (HasFocus() && caretOn) shown += "<cursor>";
  return shown;
}

void TTextEdit::Draw() { DrawLabel(IsEnabled() ? 1.0f : 0.5f); }

bool TTextEdit::OnMouseDown(TWindowPoint) { return IsEnabled(); }

bool TTextEdit::OnKeyDown(int key, int modifiers) {
  // Control and Alt combinations are left unclaimed, so shortcuts still work inside the field.
  if (!IsEnabled() || (modifiers & (MOD_CONTROL | MOD_ALT))) return false;
  // Printable keys arrive again as characters; taking the key press keeps hot keys and "raw:" key
  // messages away while typing.
  return key == KEY_BACKSPACE || (key >= ' ' && key < 0x7f);
}

bool TTextEdit::Accepts(const TString& character) const {
  if (character.empty()) return false;
  unsigned char first = static_cast<unsigned char>(character[0]);
  // Refuses control characters and DEL, and refuses any lead byte of 0x80 or more unless utf8 is
  // on.
  if (first < ' ' || first == 0x7f) return false;
  if (first >= 0x80 && !utf8_) return false;
  // This is a substring search, so a multi-byte string from OnText is refused only if it appears
  // whole inside ignore_.
  if (ignore_.find(character) != TString::npos) return false;
  // The limit is checked against the content before the new text is added.
  return maxLength_ == 0 || CountCharacters(content_) < static_cast<size_t>(maxLength_);
}

bool TTextEdit::OnChar(int code) {
  if (!IsEnabled()) return false;
  if (code == KEY_BACKSPACE) {
    // Backspace is consumed even on an empty field, but a change is posted only when something was
    // removed.
    if (RemoveLastCharacter(content_)) Changed();
    return true;
  }
  if (code < ' ') return false;  // Enter, Escape, Tab: for the modal window
  // Codes of 0x80 and above are encoded as UTF-8 first, so the utf8 check in Accepts applies to
  // them.
  TString character = code < 0x80 ? TString(1, static_cast<char>(code)) : EncodeUtf8(code);
  if (Accepts(character)) {
    content_ += character;
    Changed();
  }
  // Returns true even when Accepts refuses, so a refused character is not passed on to other
  // handlers.
  return true;
}

bool TTextEdit::OnText(const TString& text) {
  // Single-byte text is left unconsumed so that OnChar handles it.
  if (!IsEnabled() || text.size() <= 1) return false;  // single bytes go through OnChar
  if (Accepts(text)) {
    content_ += text;
    Changed();
  }
  return true;
}

void TTextEdit::Changed() {
  MarkTextChanged();
  RequestRedraw();
  if (TWindowManager* manager = Manager()) manager->PostMessage(kTextEditChanged, Name());
}

}  // namespace Lanternkit
