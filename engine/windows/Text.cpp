/*
 * TText turns a label into shown text, lays it out through a cached TTextGraphic and draws it
 * either straight to the screen or, when rotated, through an off-screen texture. SetLabel, SetFont
 * and SetTextFlags only store values and mark the layout dirty. Graphic() then creates or updates
 * the layout on the next draw or hit test, so callers never touch the graphic directly. A mouse-up
 * over a link looks up the button with the link's id in the enclosing modal window and presses it.
 */
#include "engine/windows/Text.h"

#include <cmath>
#include <cstring>

#include "engine/assets/StringTable.h"
#include "engine/core/Log.h"
#include "engine/script/LuaStack.h"
#include "engine/script/WindowStyle.h"
#include "engine/text/TextGraphic.h"
#include "engine/text/TextTexture.h"
#include "engine/textures/Texture.h"
#include "engine/windows/Button.h"
#include "engine/windows/ModalWindow.h"
#include "engine/windows/WindowManager.h"

namespace Lanternkit {

namespace {

// True for any string made only of digits and dots, such as "." or "1.2.3"; ResolveLabel rejects
// the empty string before calling this.
bool IsNumberLabel(const TString& label) {
  for (char c : label)
    if (!(c >= '0' && c <= '9') && c != '.') return false;
  return true;
}

}  // namespace

// Puts a "\" before each "<" and "\", so "a<b" becomes "a\<b"; the reserve is only a lower bound
// because escapes make the result longer.
TString EscapeMarkup(const TString& text) {
  TString out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '<' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

TText::TText() = default;
TText::~TText() = default;

bool TText::IsKindOf(const char* type) const {
  return (type && std::strcmp(type, "TText") == 0) || TWindow::IsKindOf(type);
}

// The order of checks decides the result: "#12" shows "12" because "#" is tested before digits,
// and numbers never reach the string table. With a manager that has no string table the label is
// shown as given, while with no manager at all the table is still asked. A missing key falls back
// to the label itself.
TString TText::ResolveLabel(const TString& label) {
  if (label.empty()) return label;
  if (label[0] == '#') return label.substr(1);
  if (IsNumberLabel(label)) return label;
  TWindowManager* manager = TWindowManager::Current();
  if (manager && !manager->StringTablePresent()) return label;
  TString text = TStringTable::Instance().GetString(label);
  return text == TStringTable::kMissing ? label : text;
}

void TText::Init(const TWindowStyle& style) {
  TWindow::Init(style);
  // When GetTable returns null the font block is skipped, and the current face, size and colour
  // stay.
  std::unique_ptr<TLuaTable> font(style.GetTable("font"));
  if (font) {
    face_ = font->GetString(1, "__DEFAULT");
    size_ = font->GetInt(2, 12);
    // An explicit size of 0 becomes 12 here, as in SetFont, so the graphic never gets a zero size.
    if (size_ == 0) size_ = 12;
    color_ = font->GetColor(3, color_);
  }
  // "defflags" is read first because it is the fallback for "flags"; a value set earlier with
  // SetDefaultFlags is the fallback for both.
  defaultFlags_ = LuaNumberTo<int>(style.GetNumber("defflags", defaultFlags_));
  textFlags_ = LuaNumberTo<int>(style.GetNumber("flags", defaultFlags_));
  padding_ = std::max(0, LuaNumberTo<int>(style.GetNumber("padding", 0)));
  rotation_ = static_cast<float>(style.GetNumber("rotation", 0));
  rotationAlign_ = LuaNumberTo<int>(style.GetNumber("rotationAlign", 0));
  // NaN stands for an absent key, so an origin of 0 given in the style still counts as given, and
  // only a missing origin falls back to rotationAlign.
  const double absent = std::nan("");
  double ox = style.GetNumber("rotationOriginX", absent), oy = style.GetNumber("rotationOriginY", absent);
  hasOriginX_ = !std::isnan(ox);
  hasOriginY_ = !std::isnan(oy);
  originX_ = hasOriginX_ ? static_cast<float>(ox) : 0;
  originY_ = hasOriginY_ ? static_cast<float>(oy) : 0;
  // SetLabel is virtual, so a subclass override such as TTextEdit's runs from here, after the font
  // and flags are in place.
  SetLabel(style.GetString("label", ""));
}

void TText::PostCreate(const TWindowStyle& style) {
  TWindow::PostCreate(style);
  if (Width() == 0 || Height() == 0)
    LogPrintf("ERROR: Attempting to create text window of size(0,0): named '%s', label '%s'", Name().c_str(),
              label_.c_str());
}

void TText::SetLabel(const TString& label) {
  label_ = label;
  TString text = ResolveLabel(label);
  // When the resolved text is unchanged, label_ is still stored but nothing is dirtied or redrawn,
  // for example when two keys resolve to the same string.
  if (text == text_) return;
  text_ = text;
  layoutDirty_ = true;
  RequestRedraw();
}

void TText::SetFont(const TString& face, int size, const TColor& color) {
  face_ = face;
  size_ = size == 0 ? 12 : size;
  color_ = color;
  layoutDirty_ = true;
  RequestRedraw();
}

void TText::SetTextFlags(int flags) {
  textFlags_ = flags;
  layoutDirty_ = true;
  RequestRedraw();
}

// The layout box is the window less the padding on each side: a 100x30 window with padding 5 gives
// 90x20. A box of zero or less returns null, and callers then draw nothing. Markup can change
// without layoutDirty_, as with a subclass's blinking caret, so it is compared with the last
// markup laid out.
TTextGraphic* TText::Graphic() {
  int boxWidth = Width() - 2 * padding_, boxHeight = Height() - 2 * padding_;
  if (boxWidth <= 0 || boxHeight <= 0) return nullptr;
  TString markup = Markup();
  if (!graphic_) {
    graphic_ = TTextGraphic::Create(markup, boxWidth, boxHeight, textFlags_, face_, size_, color_);
  } else if (layoutDirty_ || markup != laidOutMarkup_) {
    graphic_->SetText(markup);
    graphic_->SetFace(face_);
    graphic_->SetSize(size_);
    graphic_->SetColor(color_);
    graphic_->SetFlags(textFlags_);
  }
  // Set on every call so that resizing the window reaches the layout even when nothing else
  // changed.
  graphic_->SetBox(boxWidth, boxHeight);
  laidOutMarkup_ = markup;
  layoutDirty_ = false;
  return graphic_.get();
}

void TText::Draw() { DrawLabel(1); }

void TText::DrawLabel(float alpha) {
  TTextGraphic* graphic = Graphic();
  if (!graphic) return;
  TWindowRect box = AbsoluteRect();
  if (rotation_ != 0) {
    DrawRotated(*graphic, box, alpha);
    return;
  }
  graphic->Draw({static_cast<float>(box.left + padding_), static_cast<float>(box.top + padding_)}, 1.0e9f, 1, 0,
                alpha);
}

void TText::DrawRotated(TTextGraphic& graphic, const TWindowRect& box, float alpha) {
  // The cached texture is rebuilt when it is missing, when the layout version moved on, or when
  // the box size differs; if creation fails, nothing is drawn this frame.
  if (!rotatedPicture_ || rotatedVersion_ != graphic.LayoutVersion() ||
      rotatedPicture_->GetWidth() != graphic.BoxWidth() || rotatedPicture_->GetHeight() != graphic.BoxHeight()) {
    rotatedPicture_ = TTexture::Create(graphic.BoxWidth(), graphic.BoxHeight(), true);
    if (!rotatedPicture_) return;
    graphic.SetReplaceMode();
    TTextDrawParams params;
    DrawTextIntoTexture(graphic, *rotatedPicture_, params);
    rotatedVersion_ = graphic.LayoutVersion();
  }
  // Without an explicit origin, "rotationAlign" picks it: bits 1/2 centre/right, 4/8 centre/bottom.
  float alignedX = (rotationAlign_ & 2) ? 1.0f : (rotationAlign_ & 1) ? 0.5f : 0.0f;
  float alignedY = (rotationAlign_ & 8) ? 1.0f : (rotationAlign_ & 4) ? 0.5f : 0.0f;
  // Example: rotationAlign 6 sets bit 2, so alignedX is 1, since bit 2 takes precedence over bit
  // 1, and bit 4, so alignedY is 0.5; a 200x40 window then pivots at (200, 20).
  float ox = hasOriginX_ ? originX_ : alignedX * static_cast<float>(Width());
  float oy = hasOriginY_ ? originY_ : alignedY * static_cast<float>(Height());
  float radians = rotation_ * 3.14159265358979f / 180.0f;
  TDrawSpec drawing;
  drawing.flags = kDrawHasCenter;
  drawing.alpha = alpha;
  // The texture is shifted so the pivot sits at the origin, rotated, and then moved to the window;
  // at 0 degrees this reduces to a translation by the box corner plus padding, the same place an
  // unrotated draw uses.
  drawing.matrix = TMatrix2D::Translation(static_cast<float>(box.left) + ox, static_cast<float>(box.top) + oy) *
                TMatrix2D::Rotation(radians) *
                TMatrix2D::Translation(static_cast<float>(padding_) - ox, static_cast<float>(padding_) - oy);
  rotatedPicture_->Draw(drawing);
}

TString TText::LinkAt(TWindowPoint point) {
  TTextGraphic* graphic = Graphic();
  if (!graphic) return {};
  // Converts window coordinates into the graphic's coordinates, which start inside the padding.
  float x = static_cast<float>(point.x - padding_), y = static_cast<float>(point.y - padding_);
  // Lines are stacked downward from the anchor plus the vertical offset, and each line's height is
  // added in turn.
  float top = graphic->Bounds().anchorY + graphic->VerticalOffset();
  for (const auto& line : graphic->Lines()) {
    if (y >= top && y < top + line->height) {
      for (const TTextRun& run : line->runs) {
        if (run.linkId.empty()) continue;
        // The range is half-open, so a point on the boundary between two adjacent runs matches
        // only the second.
        float x0 = line->originX + run.startX / 4, x1 = line->originX + run.endX / 4;
        if (x >= x0 && x < x1) return run.linkId;
      }
      // A point on a line but outside every link ends the search with no link; later lines are not
      // checked.
      return {};
    }
    top += line->height;
  }
  return {};
}

bool TText::OnMouseUp(TWindowPoint point) {
  TString link = LinkAt(point);
  // Returning false when there is no link leaves the mouse-up to other handlers.
  if (link.empty()) return false;
  PressCommandWindow(link);
  return true;
}

void TText::PressCommandWindow(const TString& name) {
  TModalWindow* modal = ModalWindow();
  // FindChild searches the whole modal subtree depth first, so with duplicate names the first
  // match wins. If that match is not a button, this logs and stops, even when a button of the same
  // name comes later.
  TWindow* window = modal ? modal->FindChild(name) : nullptr;
  if (!window) {
    LogPrintf("ERROR: Command window %s not found", name.c_str());
    return;
  }
  auto* button = dynamic_cast<TButton*>(window);
  if (!button) {
    LogPrintf("ERROR: Command window %s not a derived class of TButton", name.c_str());
    return;
  }
  button->Press();
}

}  // namespace Lanternkit
