/*
 * Implements the one-line entry on top of Text. Backspace and typed characters change the text
 * through SetText, so the dirty and render rules of Text apply. Gaining the focus creates or
 * reschedules a cursor task that toggles cursorShown_. The field and the task each clear their own
 * side of the shared link. Draw paints the frame, then the text (stars in password mode), then the
 * cursor.
 */
#include "kiv/core/widgets/TextField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineContext.h"
#include "engine/core/Event.h"
#include "engine/script/WindowStyle.h"
#include "engine/text/TextGraphic.h"
#include "engine/windows/Window.h"
#include "engine/windows/WindowDrawing.h"

namespace KIV::Core {

using Lanternkit::TColor;

// The link exists before any cursor task, which reaches the field only through it.
TextField::TextField() : cursor_(std::make_shared<TextCursorAnimTask::Link>()) {
  cursor_->field = this;
  SetFastText(true);
}

TextField::~TextField() {
  cursor_->field = nullptr;
  Lanternkit::TEngineContext* context = Lanternkit::TEngineContext::Current();
  TextCursorAnimTask* task = cursor_->task;
  // The task is deleted only when the task list is idle and the removal succeeds; otherwise its
  // Animate sees a null field and returns false.
  if (task && context && !context->Tasks().IsRunning() && context->Tasks().Remove(task)) delete task;
}

void TextField::Init(const Lanternkit::TWindowStyle& style) {
  Text::Init(style);
  border_ = style.GetBool("border", false);
  background_ = style.GetBool("background", false);
  password_ = style.GetBool("password", false);
  ignore_ = style.GetString("ignore", "");
  maxLength_ = Lanternkit::LuaNumberTo<int>(style.GetNumber("length", 10));
  // Text::Init applied "useFastText", so fast mode is forced again here.
  SetFastText(true);
}

// --- editing ---

bool TextField::OnKeyPress(int key, int) {
  // Only backspace is handled, and it removes the last byte; every other key returns false.
  if (!IsEnabled() || key != Lanternkit::KEY_BACKSPACE || GetText().empty()) return false;
  std::string text = GetText();
  text.pop_back();
  SetText(text);
  return true;
}

bool TextField::OnCharacter(int code) {
  // Only printable ASCII is accepted: code 10 is refused, code 65 appends 'A'.
  if (code < 32 || code > 126 || !IsEnabled()) return false;
  char c = static_cast<char>(code);
  if (!ignore_.empty() && ignore_.find(c) != std::string::npos) return false;
  // Example: with length 10, a tenth character is accepted and an eleventh is refused.
  if (static_cast<int>(GetText().size()) >= maxLength_) return false;
  SetText(GetText() + c);
  return true;
}

// --- the cursor ---

void TextField::OnFocusIn(InteractiveObject*) {
  // One task per field, reused; a later focus only reschedules it.
  if (!cursor_->task) {
    Lanternkit::TEngineContext* context = Lanternkit::TEngineContext::Current();
    if (!context) return;
    auto* task = new TextCursorAnimTask(cursor_);
    cursor_->task = task;
    context->AddTask(task);
  }
  cursor_->task->Schedule(kCursorBlinkMs, true);
}

void TextField::OnFocusOut(InteractiveObject*) { StopCursor(); }

void TextField::StopCursor() {
  if (cursor_->task) cursor_->task->Stop();
  // The cursor is hidden at once, so no frozen cursor stays on screen.
  cursorShown_ = false;
}

bool TextField::IsCursorBlinking() const { return cursor_->task && cursor_->task->IsScheduled(); }

std::string TextField::ShownText() const { return password_ ? std::string(GetText().size(), '*') : GetText(); }

// --- drawing ---

void TextField::Draw(const TDrawSpec& parentSpec) {
  if (!IsVisible() || GetAlpha() <= 0) return;
  TDrawSpec world = OwnWorld(parentSpec, true);
  float scaleX = std::hypot(world.matrix.a, world.matrix.b), scaleY = std::hypot(world.matrix.c, world.matrix.d);
  // Fast text is drawn at a uniform scale, so the frame uses the same one.
  if (IsFastText()) scaleX = scaleY = std::min(scaleX, scaleY);
  DrawFrame(world, scaleX, scaleY);
  if (password_ && !GetText().empty()) {
    // The masked text is drawn in place of the real one, which is put back at once.
    std::string real = GetText();
    // Restoring the text marks the box dirty again. If it was clean before, it is rendered at once
    // so the picture matches the real text.
    bool wasDirty = IsDirty();
    SetText(ShownText());
    DrawText(world);
    SetText(real);
    if (!wasDirty) RenderIfDirty();
  } else {
    DrawText(world);
  }
  if (cursorShown_ && IsEnabled()) DrawCursor(world, std::min(scaleX, scaleY));
}

void TextField::DrawFrame(const TDrawSpec& world, float scaleX, float scaleY) {
  if (!border_ && !background_) return;
  int left = static_cast<int>(std::floor(world.matrix.tx)), top = static_cast<int>(std::floor(world.matrix.ty));
  // Sizes are rounded to the nearest pixel: 100 * 1.5 + 0.5 gives 150.
  int width = static_cast<int>(GetWidth() * scaleX + 0.5f), height = static_cast<int>(GetHeight() * scaleY + 0.5f);
  Lanternkit::TWindowRect box{left, top, left + width, top + height};
  auto faded = [&world](TColor color) {
    color.a *= world.alpha;
    return color;
  };
  if (background_) {
    // The background is drawn one pixel inside the border.
    int inset = border_ ? 1 : 0;
    Lanternkit::FillScreenRect({box.left + inset, box.top + inset, box.right - inset, box.bottom - inset},
                               faded(backgroundColor_));
  }
  if (border_) Lanternkit::DrawScreenFrame(box, 1, faded(borderColor_));
}

void TextField::DrawCursor(const TDrawSpec& world, float scale) {
  Lanternkit::TTextGraphic& graphic = Graphic();
  std::string shown = ShownText();
  Lanternkit::TTextBounds bounds = graphic.GetBounds(1);
  float top = bounds.anchorY + graphic.VerticalOffset();
  float height = bounds.height;
  // The cursor sits one pixel right of the ink, or at 0 when the text is empty.
  float x = GetText().empty() ? 0.0f : bounds.right + 1;
  if (password_ && !shown.empty()) {
    // The bounds belong to the real text; measure the stars instead.
    auto stars = Lanternkit::TTextGraphic::Create(shown, graphic.BoxWidth(), graphic.BoxHeight(), graphic.Flags(),
                                                  graphic.Face(), graphic.Size(), graphic.Color());
    x = stars->GetBounds(1).right + 1;
  }
  // An empty text, or ink with no height, uses the font size for the cursor height.
  if (GetText().empty() || height <= 0) height = static_cast<float>(GetFontSize());
  float screenX = world.matrix.tx + (kMargin + x) * scale, screenY = world.matrix.ty + (kMargin + top) * scale;
  TColor color = GetColor();
  color.a *= world.alpha;
  int x0 = static_cast<int>(std::floor(screenX)), y0 = static_cast<int>(std::floor(screenY));
  // The cursor is 2 pixels wide, and its scaled height is rounded up.
  Lanternkit::FillScreenRect({x0, y0, x0 + 2, y0 + static_cast<int>(std::ceil(height * scale))}, color);
}

}  // namespace KIV::Core
