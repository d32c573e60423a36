/*
 * Implements the text box. Each setter passes its change to the text graphic and marks the box
 * dirty only when the value really differs. RenderText later turns the graphic into a cached
 * texture, plus a shadow texture when one is wanted. Drawing first renders any pending change. It
 * then takes either the fast path, which draws the graphic straight to the screen, or the cached
 * path, which draws the textures shifted to where the ink starts inside the box. Bounds and hit
 * tests use the whole box transformed by the composed record, not the ink.
 */
#include "kiv/core/widgets/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/StringTable.h"
#include "engine/script/WindowStyle.h"
#include "engine/text/TextGraphic.h"
#include "engine/text/TextTexture.h"
#include "engine/textures/Texture.h"
#include "kiv/core/widgets/TextShadow.h"
#include "kiv/core/widgets/TextTasks.h"

namespace KIV::Core {

using Lanternkit::TColor;
using Lanternkit::TMatrix2D;
using Lanternkit::TPoint;

std::string ResolveLabel(const std::string& label) {
  if (label.empty()) return label;
  // "#Hello" gives "Hello" with no table lookup.
  if (label[0] == '#') return label.substr(1);
  std::string text = Lanternkit::TStringTable::Instance().GetString(label);
  // When the table answers with its missing marker, the key itself is shown.
  return text == Lanternkit::TStringTable::kMissing ? label : text;
}

// The graphic's box is the default 100 by 12 minus the 3-pixel margin on each side, so 94 by 6.
Text::Text()
    : graphic_(Lanternkit::TTextGraphic::Create("", 100 - 2 * kMargin, 12 - 2 * kMargin, 0, "", 12, TColor{0, 0, 0, 1})) {
  // A text box is placed by its top-left corner.
  DrawSpec().flags |= kDrawHasCenter;
  DrawSpec().center = {0, 0};
  // The returned link is shared with the update and refresh tasks; the destructor detaches it so
  // they stop reaching this object.
  tasks_ = AttachTextTasks(*this);
}

Text::~Text() { DetachTextTasks(*tasks_); }

void Text::Init(const Lanternkit::TWindowStyle& style) {
  InteractiveObject::Init(style);
  SetText(ResolveLabel(style.GetString("label", "")));
  SetLayoutFlags(Lanternkit::LuaNumberTo<int>(style.GetNumber("flags", 0)));
  SetSize(Lanternkit::LuaNumberTo<int>(style.GetNumber("w", 100)), Lanternkit::LuaNumberTo<int>(style.GetNumber("h", 100)));
  // The font table holds the face at index 1, the size at 2 and the colour at 3; without the table
  // the current values stay.
  if (std::unique_ptr<Lanternkit::TLuaTable> font{style.GetTable("font")}) {
    SetFont(font->GetString(1, ""));
    SetFontSize(font->GetInt(2, 12));
    SetColor(font->GetColor(3, TColor{0, 0, 0, 0}));
  }
  SetFastText(style.GetBool("useFastText", false));
  dropShadow_ = style.GetBool("dropShadow", false);
  dropShadowColor_ = style.GetColor("dropShadowColor", TColor{0, 0, 0, 0.3f});
  padding_ = Lanternkit::LuaNumberTo<int>(style.GetNumber("padding", 0));
  // The setters above only marked the box dirty; this renders once with every key applied.
  RenderText();
}

// --- properties ---

const std::string& Text::GetText() const { return graphic_->Text(); }

void Text::SetText(const std::string& text) {
  if (text == graphic_->Text()) return;
  graphic_->SetText(text);
  dirty_ = true;
}

void Text::SetFont(const std::string& face) {
  if (face == graphic_->Face()) return;
  graphic_->SetFace(face);
  dirty_ = true;
}

void Text::SetFontSize(int size) {
  // The size is compared with fontSize_, the value last set through here.
  if (size == fontSize_) return;
  fontSize_ = size;
  graphic_->SetSize(size);
  dirty_ = true;
}

void Text::SetLayoutFlags(int flags) {
  if (flags == layoutFlags_) return;
  layoutFlags_ = flags;
  graphic_->SetFlags(flags);
  dirty_ = true;
}

void Text::SetColor(const TColor& color) {
  if (color == graphic_->Color()) return;
  graphic_->SetColor(color);
  dirty_ = true;
}

const TColor& Text::GetColor() const { return graphic_->Color(); }

void Text::SetDropShadow(bool on, const TColor& color) {
  dropShadow_ = on;
  dropShadowColor_ = color;
  dirty_ = true;
}

void Text::SetSize(int width, int height) {
  // Example: SetSize(4, 40) gives a 6 by 40 box and a graphic box of 0 by 34.
  width_ = std::max(width, kMinimumSide);
  height_ = std::max(height, kMinimumSide);
  graphic_->SetBox(width_ - 2 * kMargin, height_ - 2 * kMargin);
  dirty_ = true;
}

void Text::SetFastText(bool fast) {
  useFastText_ = fast;
  // With a drop shadow on, RenderText still builds both pictures, because the fast path cannot
  // show a shadow.
  if (fast) DropPictures();
  dirty_ = true;
}

void Text::DropPictures() {
  textTexture_.reset();
  shadowTexture_.reset();
}

// --- rendering ---

void Text::RenderText() {
  // Cleared first, so the early returns below also count as rendered.
  dirty_ = false;
  // A side of exactly 6 is refused too, because its inner area after the margins is 0.
  if ((useFastText_ && !dropShadow_) || width_ <= kMinimumSide || height_ <= kMinimumSide || GetText().empty()) {
    DropPictures();
    return;
  }
  Lanternkit::TTextBounds bounds = graphic_->GetBounds(1);
  float top = bounds.anchorY + graphic_->VerticalOffset();
  auto side = [](float value, int limit) {
    return value > 0 ? static_cast<int>(std::min(value, static_cast<float>(limit))) : 0;
  };
  // Ink width plus one pixel of slack on each side, capped at 1024. Example: ink from -0.4 to 50.2
  // gives 52.6, which becomes 52.
  int pictureWidth = side(bounds.right - bounds.left + 2, kMaxPictureSide);
  // The height is also capped at the box height, so text taller than the box is cut off.
  int pictureHeight = side(bounds.height + 2, std::min(height_, kMaxPictureSide));
  if (pictureWidth <= 0 || pictureHeight <= 0) {
    DropPictures();
    return;
  }
  // A texture of the same size is reused and cleared row by row; pitch is counted in 32-bit
  // pixels.
  if (textTexture_ && textTexture_->GetWidth() == pictureWidth && textTexture_->GetHeight() == pictureHeight) {
    uint32_t* pixels = nullptr;
    int pitch = 0;
    if (textTexture_->Lock(pixels, pitch) && pixels) {
      for (int y = 0; y < pictureHeight; ++y) std::fill_n(pixels + static_cast<size_t>(y) * pitch, pictureWidth, 0u);
      textTexture_->Unlock();
    }
  } else {
    textTexture_ = Lanternkit::TTexture::Create(pictureWidth, pictureHeight, true);
  }
  // The old shadow always goes, so a failed texture creation leaves no stale shadow.
  shadowTexture_.reset();
  if (!textTexture_) return;
  // The offsets undo the shift applied while drawing. Example: left -1.5 floors to -2, giving
  // offset 1.
  textOffsetX_ = static_cast<int>(std::floor(bounds.left)) + kMargin;
  textOffsetY_ = std::max(0, static_cast<int>(std::floor(top)) + kMargin);

  Lanternkit::TTextDrawParams params;
  // Drawing shifted by minus the floored top-left puts the ink's corner at texture pixel (0, 0).
  params.position = {-std::floor(bounds.left), -std::floor(top)};
  params.lineSpacing = static_cast<float>(padding_);
  graphic_->SetReplaceMode();
  Lanternkit::DrawTextIntoTexture(*graphic_, *textTexture_, params);
  if (dropShadow_) shadowTexture_ = MakeTextShadow(*textTexture_, kTextShadowRadius);
}

TDrawSpec Text::OwnWorld(const TDrawSpec& parentSpec, bool forDrawing) const {
  return ComposeDrawSpec(DrawSpec(), parentSpec, forDrawing);
}

void Text::Draw(const TDrawSpec& parentSpec) {
  if (!IsVisible() || GetAlpha() <= 0) return;
  DrawText(OwnWorld(parentSpec, true));
}

void Text::DrawText(const TDrawSpec& world) {
  RenderIfDirty();
  // Same test as in RenderText: the fast path only applies when there is no shadow.
  if (useFastText_ && !dropShadow_) {
    DrawFast(world);
  } else {
    DrawCached(world);
  }
}

void Text::DrawFast(const TDrawSpec& world) {
  if (width_ <= kMinimumSide || height_ <= kMinimumSide || GetText().empty()) return;
  // The scales are the lengths of the matrix columns. Example: scales 2 and 1.5 with height 100
  // give factor 1.5 and a limit of trunc(1.5 * 94) + 1 = 142.
  float scaleX = std::hypot(world.matrix.a, world.matrix.b), scaleY = std::hypot(world.matrix.c, world.matrix.d);
  float factor = std::min(scaleX, scaleY);
  float maxHeight = std::trunc(factor * static_cast<float>(height_ - 2 * kMargin)) + 1;
  graphic_->Draw({world.matrix.tx + kMargin, world.matrix.ty + kMargin}, maxHeight, factor,
                 static_cast<float>(padding_), world.alpha);
}

void Text::DrawCached(const TDrawSpec& world) {
  if (!textTexture_) return;
  TDrawSpec drawing = world;
  // The rect flag is dropped and the centre set to (0, 0), so each texture hangs from its top-left
  // at the translated point.
  drawing.flags = (drawing.flags & ~kDrawHasRect) | kDrawHasCenter;
  drawing.center = {0, 0};
  if (shadowTexture_) {
    TDrawSpec shadow = drawing;
    // The shadow is larger by the radius on every side, so it is moved back by 7 and then shifted
    // half a pixel, a total of -6.5.
    float shift = 0.5f - static_cast<float>(kTextShadowRadius);
    shadow.matrix = world.matrix * TMatrix2D::Translation(textOffsetX_ + shift, textOffsetY_ + shift);
    // The shadow colour is tinted by the draw colour, and its own alpha goes into the draw alpha.
    shadow.color = TColor{dropShadowColor_.r * world.color.r, dropShadowColor_.g * world.color.g,
                          dropShadowColor_.b * world.color.b, 1};
    shadow.alpha = world.alpha * dropShadowColor_.a;
    shadowTexture_->Draw(shadow);
  }
  drawing.matrix =
      world.matrix * TMatrix2D::Translation(static_cast<float>(textOffsetX_), static_cast<float>(textOffsetY_));
  textTexture_->Draw(drawing);
}

// --- measuring ---

TEdgeRect Text::GetBounds(const TDrawSpec& parentSpec) {
  TDrawSpec world = OwnWorld(parentSpec, false);
  const TPoint corners[] = {{0, 0}, {static_cast<float>(width_), 0}, {0, static_cast<float>(height_)},
                            {static_cast<float>(width_), static_cast<float>(height_)}};
  float left = 0, top = 0, right = 0, bottom = 0;
  // The first corner seeds all four extremes. Checking all four corners matters under rotation,
  // where any corner may be the extreme one.
  for (int i = 0; i < 4; ++i) {
    TPoint p = world.matrix.Apply(corners[i]);
    left = i ? std::min(left, p.x) : p.x;
    right = i ? std::max(right, p.x) : p.x;
    top = i ? std::min(top, p.y) : p.y;
    bottom = i ? std::max(bottom, p.y) : p.y;
  }
  // The clamp keeps a huge transformed value from overflowing the int cast.
  auto clampInt = [](float v) { return static_cast<int>(std::clamp(v, -1.0e9f, 1.0e9f)); };
  return {clampInt(std::floor(left)), clampInt(std::floor(top)), clampInt(std::ceil(right)), clampInt(std::ceil(bottom))};
}

bool Text::HitTest(TPoint point, const TDrawSpec& parentSpec, int) {
  TEdgeRect bounds = GetBounds(parentSpec);
  // Right and bottom edges are exclusive.
  return point.x >= bounds.left && point.x < bounds.right && point.y >= bounds.top && point.y < bounds.bottom;
}

}  // namespace KIV::Core
