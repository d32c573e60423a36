/*
 * A badge that builds its children only when first needed. ReadStyle stores the font, text box,
 * recommended image and position. ShowText, ShowButton and ShowRecommended then create a Text or
 * Bitmap child from those stored values the first time they are called. ReadStyle must therefore
 * run before the first Show call for its style to take effect, because an existing text child is
 * never restyled.
 */
#include "kiv/timemanagement/TMUpgradeTag.h"

#include <memory>

#include "engine/script/WindowStyle.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/widgets/Text.h"
#include "kiv/timemanagement/TMTableReading.h"

namespace KIV::TimeManagement {

TMUpgradeTag::TMUpgradeTag(Core::DisplayObject* owner, int upgradeId, int maxUpgradeLevel)
    : owner_(owner), upgradeId_(upgradeId), maxUpgradeLevel_(maxUpgradeLevel) {}

void TMUpgradeTag::ReadStyle(const Lanternkit::TWindowStyle& style) {
  if (std::unique_ptr<Lanternkit::TLuaTable> button{style.GetTable("upgradeButtonStyle")}) {
    if (std::unique_ptr<Lanternkit::TLuaTable> font = button->Table("font")) {
      fontName_ = font->GetString(1, fontName_);
      // A missing size becomes 2, which ShowText treats as unset.
      fontSize_ = font->GetInt(2, 2);
      fontColor_ = font->GetColor(3, fontColor_);
    }
    if (std::unique_ptr<Lanternkit::TLuaTable> box = button->Table("textBox")) {
      int x = box->GetInt("x", 0), y = box->GetInt("y", 0), w = box->GetInt("w", 0), h = box->GetInt("h", 0);
      // Right and bottom are one past the size: x 10 with w 80 gives right 91.
      textBox_ = {x, y, x + w + 1, y + h + 1};
    }
    recommendImage_ = button->GetString("recommendImage", recommendImage_);
  }
  if (std::unique_ptr<Lanternkit::TLuaTable> pos{style.GetTable("upgradeButtonPos")}) SetPosition(PointOf(*pos, {0, 0}));
}

void TMUpgradeTag::ShowText(const std::string& text) {
  if (!text_) {
    text_ = new Core::Text();
    if (!fontName_.empty()) text_->SetFont(fontName_);
    // A size of 2 or less falls back to 14.
    text_->SetFontSize(fontSize_ > 2 ? fontSize_ : 14);
    text_->SetColor(fontColor_);
    text_->SetLayoutFlags(5);  // centred
    // An empty text box gives an 80 by 24 text.
    text_->SetSize(textBox_.Width() > 0 ? textBox_.Width() : 80, textBox_.Height() > 0 ? textBox_.Height() : 24);
    text_->SetPosition(static_cast<float>(textBox_.left), static_cast<float>(textBox_.top));
    AddChild(text_, false);
  }
  text_->SetText(text);
}

void TMUpgradeTag::ShowButton(const std::string& image, bool shown) {
  // An empty image name always hides the button.
  if (image.empty()) shown = false;
  // No bitmap is created just to stay hidden.
  if (!button_ && shown) {
    button_ = new Core::Bitmap();
    // Index 0 puts the button under the children added before it, such as the text.
    AddChildAt(button_, 0);  // behind the price
  }
  if (!button_) return;
  // Hiding keeps the last image, and only showing sets a new one.
  if (shown) button_->SetImage(image);
  button_->SetVisible(shown);
}

bool TMUpgradeTag::IsButtonShown() const { return button_ && button_->IsVisible(); }

void TMUpgradeTag::ShowRecommended(bool shown) {
  // Without a recommend image nothing is created, so showing the mark does nothing.
  if (!recommended_ && shown && !recommendImage_.empty()) {
    recommended_ = new Core::Bitmap();
    recommended_->SetImage(recommendImage_);
    AddChild(recommended_, false);
  }
  if (recommended_) recommended_->SetVisible(shown);
}

}  // namespace KIV::TimeManagement
