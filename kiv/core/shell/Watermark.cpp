/*
 * Loads an optional watermark line from an XML file into a Text object and draws it over the game.
 * text_ is null whenever there is no watermark, and Layout and Draw then do nothing.
 */
#include "kiv/core/shell/Watermark.h"

#include "engine/assets/FileSystem.h"
#include "engine/xml/XmlNode.h"
#include "kiv/core/display/DrawSpec.h"
#include "kiv/core/widgets/Text.h"

namespace KIV::Core {

namespace {

constexpr int kFontSize = 20;
// Horizontally centred, vertically in the middle (the text layout's flags).
constexpr int kCentred = 1 | 4;

// Skips nodes whose names start with '?' or '!', so the first real element is taken as the root.
bool IsElement(const Lanternkit::TXmlNode& node) {
  const auto& name = node.GetName();
  return !name.empty() && name[0] != '?' && name[0] != '!';
}

}  // namespace

Watermark::Watermark() = default;
Watermark::~Watermark() = default;

bool Watermark::Load(const std::string& file) {
  // Reset first so that every failing path below leaves no watermark.
  text_.reset();
  if (!Lanternkit::FileExists(file)) return false;
  Lanternkit::TXmlNode document;
  if (!document.LoadFile(file)) return false;
  const Lanternkit::TXmlNode* root = nullptr;
  for (const auto& child : document.Children())
    if (IsElement(*child)) {
      root = child.get();
      break;
    }
  const Lanternkit::TXmlNode* line = root ? root->FindChild("KIV") : nullptr;
  if (!line || line->GetText().empty()) return false;
  text_ = std::make_unique<Text>();
  text_->SetFontSize(kFontSize);
  text_->SetColor({1, 1, 1, 1});
  text_->SetLayoutFlags(kCentred);
  // Text from a file is shown as it stands, never as markup.
  std::string plain = line->GetText();
  // For example, "a<b>c" is shown as "abc".
  std::erase_if(plain, [](char c) { return c == '<' || c == '>'; });
  text_->SetText(plain);
  return true;
}

const std::string& Watermark::GetText() const {
  // A static empty string lets the method return a reference even when there is no text.
  static const std::string kNone;
  return text_ ? text_->GetText() : kNone;
}

void Watermark::Layout(int width, int height) {
  // Sizes that are not positive are ignored, and the previous size is kept.
  if (text_ && width > 0 && height > 0) text_->SetSize(width, height);
}

void Watermark::Draw() {
  if (text_) text_->Draw(IdentityDrawSpec());
}

}  // namespace KIV::Core
