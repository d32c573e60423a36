// A fixed box of laid-out text. The text is rendered once into a cached texture (with an optional
// blurred drop shadow) and drawn from there; in fast mode it is drawn directly every frame instead.
// Renders happen lazily: a change marks the text dirty, and the update task (or the next draw)
// renders it again. After the display device was rebuilt the refresh task marks it dirty.
#pragma once

#include <memory>
#include <string>

#include "kiv/core/display/InteractiveObject.h"

namespace Lanternkit {
class TTextGraphic;
class TTexture;
}  // namespace Lanternkit

namespace KIV::Core {

struct TextTaskLink;

// A label as scripts give it: empty stays empty, "#rest" is the literal rest, anything else is a
// string-table key whose text is used, or the key itself when the table has no such key.
std::string ResolveLabel(const std::string& label);

class Text : public InteractiveObject {
  KIV_OBJECT_TYPE(Text, InteractiveObject)

 public:
  static constexpr int kMinimumSide = 6;
  static constexpr int kMargin = 3;
  static constexpr int kMaxPictureSide = 1024;

  Text();
  ~Text() override;

  // Reads the interactive keys, then "label", "flags", "w", "h", "font", "useFastText",
  // "dropShadow", "dropShadowColor" and "padding"; renders once.
  void Init(const Lanternkit::TWindowStyle& style) override;

  // Rebuilds the cached picture (and shadow) from the text object.
  virtual void RenderText();
  // Fast mode draws the text directly every frame; switching it on drops the cached picture.
  virtual void SetFastText(bool fast);
  // Sides below 6 become 6; the text is laid out 3 pixels inside every edge.
  virtual void SetSize(int width, int height);

  void Draw(const TDrawSpec& parentSpec) override;
  // The box transformed by the composed record.
  TEdgeRect GetBounds(const TDrawSpec& parentSpec) override;
  bool HitTest(Lanternkit::TPoint point, const TDrawSpec& parentSpec, int mode) override;

  const std::string& GetText() const;
  void SetText(const std::string& text);
  void SetFont(const std::string& face);
  void SetFontSize(int size);
  void SetLayoutFlags(int flags);
  void SetColor(const Lanternkit::TColor& color);
  void SetDropShadow(bool on, const Lanternkit::TColor& color);
  void SetPadding(int padding) { padding_ = padding; }

  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  int GetFontSize() const { return fontSize_; }
  int GetLayoutFlags() const { return layoutFlags_; }
  const Lanternkit::TColor& GetColor() const;
  bool IsFastText() const { return useFastText_; }
  bool IsDirty() const { return dirty_; }
  // Where the cached picture's top-left lies inside the box.
  int GetTextOffsetX() const { return textOffsetX_; }
  int GetTextOffsetY() const { return textOffsetY_; }
  const std::shared_ptr<Lanternkit::TTexture>& GetTextTexture() const { return textTexture_; }
  const std::shared_ptr<Lanternkit::TTexture>& GetShadowTexture() const { return shadowTexture_; }
  Lanternkit::TTextGraphic& Graphic() { return *graphic_; }

  void MarkDirty() { dirty_ = true; }

 protected:
  // Renders now when a change is still pending.
  void RenderIfDirty() {
    if (dirty_) RenderText();
  }
  // The text itself, without the box checks (fields draw masked text through this).
  void DrawText(const TDrawSpec& world);
  TDrawSpec OwnWorld(const TDrawSpec& parentSpec, bool forDrawing) const;

 private:
  void DropPictures();
  void DrawCached(const TDrawSpec& world);
  void DrawFast(const TDrawSpec& world);

  std::unique_ptr<Lanternkit::TTextGraphic> graphic_;
  int width_ = 100;
  int height_ = 12;
  int textOffsetX_ = 0;
  int textOffsetY_ = 0;
  int layoutFlags_ = 0;
  int fontSize_ = 12;
  int padding_ = 0;
  Lanternkit::TColor dropShadowColor_{0, 0, 0, 0.3f};
  std::shared_ptr<Lanternkit::TTexture> textTexture_;
  std::shared_ptr<Lanternkit::TTexture> shadowTexture_;
  std::shared_ptr<TextTaskLink> tasks_;
  bool useFastText_ = false;
  bool dropShadow_ = false;
  bool dirty_ = true;
};

}  // namespace KIV::Core
