// Building a button's looks, sounds and commands from its script table.
#include <memory>

#include "engine/core/EngineContext.h"
#include "engine/script/WindowStyle.h"
#include "engine/text/TextGraphic.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/core/display/DisplayServices.h"
#include "kiv/core/widgets/SimpleButton.h"
#include "kiv/core/widgets/SimpleButtonState.h"
#include "kiv/core/widgets/Text.h"
#include "kiv/core/widgets/WidgetBitmaps.h"

namespace KIV::Core {

using Lanternkit::TColor;
using Lanternkit::TLuaTable;
using Lanternkit::TWindowStyle;

namespace {

// The label font comes from a positional "font" table of face, size and colour; without that table
// the labels keep the text widget's own font, and a missing size or colour entry falls back to 12
// and opaque black.
struct LabelFont {
  bool present = false;
  std::string face;
  int size = 12;
  TColor color{0, 0, 0, 1};
};

// Only the presence of the table sets present, so an empty font table still applies an empty face,
// size 12 and black to every label.
LabelFont ReadLabelFont(const TWindowStyle& style) {
  LabelFont font;
  if (std::unique_ptr<TLuaTable> table{style.GetTable("font")}) {
    font.present = true;
    font.face = table->GetString(1, "");
    font.size = table->GetInt(2, 12);
    font.color = table->GetColor(3, font.color);
  }
  return font;
}

// Without a current engine context the game area is taken as 800 by 600.
void GameAreaSize(int& width, int& height) {
  Lanternkit::TEngineContext* context = Lanternkit::TEngineContext::Current();
  width = context ? context->Width() : 800;
  height = context ? context->Height() : 600;
}

}  // namespace

// Builds the looks of one button; lives only during SimpleButton::Init.
class SimpleButtonBuilder {
 public:
  // The button-wide label is resolved once and shared by every look that gives no text of its own.
  SimpleButtonBuilder(SimpleButton& button, const TWindowStyle& style)
      : button_(button), style_(style), font_(ReadLabelFont(style)), label_(ResolveLabel(style.GetString("label", ""))) {}

  // A look whose table is missing stays null, and the button then falls back to its up look.
  void BuildStates() {
    static const char* const kKeys[SimpleButton::kStateCount] = {"upState", "overState", "downState", "disabledState"};
    for (int i = 0; i < SimpleButton::kStateCount; ++i) {
      std::unique_ptr<TLuaTable> table{style_.GetTable(kKeys[i])};
      if (table) BuildState(i, *table);
    }
  }

  // The click command is read from "command", and "releaseCommand" is taken only when "command" is
  // absent. A missing function leaves that slot null, so running it does nothing.
  void ReadBehaviour() {
    button_.close_ = style_.GetBool("close", false);
    button_.sound_ = style_.GetString("sound", "");
    // The default of -1 is stored as it stands; it is how the button tells that no hit alpha was
    // given.
    button_.hitAlpha_ = Lanternkit::LuaNumberTo<int>(style_.GetNumber("hitAlpha", -1));
    std::string hitArea = style_.GetString("hitArea", "");
    if (!hitArea.empty()) button_.hitArea_ = MakeImageBitmap(hitArea, style_);
    static const char* const kCommandKeys[SimpleButton::kCommandCount] = {
        "pressCommand", "command", "releaseOutsideCommand", "rollOverCommand", "rollOutCommand", "dragOverCommand",
        "dragOutCommand"};
    for (int i = 0; i < SimpleButton::kCommandCount; ++i) {
      std::unique_ptr<Lanternkit::TLuaFunction> function{style_.GetFunction(kCommandKeys[i])};
      if (!function && i == SimpleButton::kClickCommand) function.reset(style_.GetFunction("releaseCommand"));
      button_.commands_[i] = function ? std::make_unique<ScriptCommand>(std::move(function)) : nullptr;
    }
  }

 private:
  // The state table is wrapped without being copied, so the const_cast only lets the style reader
  // take it; the sound is read before either kind of look is built.
  void BuildState(int index, const TLuaTable& table) {
    TWindowStyle state(const_cast<TLuaTable*>(&table));
    button_.stateSounds_[index] = state.GetString("sound", "");
    if (state.GetBool("push", false)) {
      // The child tables that follow the button's own keys become this look's content.
      auto container = std::make_unique<DisplayObjectContainer>();
      // The container's raw pointer stays valid after the move below, because only the owning
      // pointer moves, not the container.
      DisplayServices::Current().RedirectConstructionTop(container.get());
      button_.states_[index] = std::move(container);
      return;
    }
    auto look = std::make_unique<SimpleButtonState>();
    // The picture is built first and its raw pointer passed to the label before the move, since
    // the label takes its size from it.
    std::unique_ptr<DisplayObject> picture = BuildPicture(state);
    look->SetLabel(BuildLabel(state, picture.get()));
    look->SetPicture(std::move(picture));
    button_.states_[index] = std::move(look);
  }

  // "bitmap" may be a table describing the bitmap or a plain image name; a table wins, and neither
  // gives a look with no picture.
  std::unique_ptr<DisplayObject> BuildPicture(const TWindowStyle& state) {
    if (std::unique_ptr<TLuaTable> bitmap{state.GetTable("bitmap")}) return MakeTableBitmap(*bitmap);
    std::string image = state.GetString("bitmap", "");
    if (!image.empty()) return MakeImageBitmap(image, style_);
    return nullptr;
  }

  // A "text" table builds the label from its own keys and ignores the button's font and label. A
  // side of -1 takes the picture's side, so w -1, h 30 on a 120 by 40 picture gives a centred 120
  // by 30 label; this only happens when the picture's size is known.
  std::unique_ptr<Text> BuildLabel(const TWindowStyle& state, DisplayObject* picture) {
    int pictureWidth = 0, pictureHeight = 0;
    bool sized = picture && picture->GetSourceImageSize(pictureWidth, pictureHeight);
    if (std::unique_ptr<TLuaTable> table{state.GetTable("text")}) {
      TWindowStyle textStyle(table.get());
      int width = Lanternkit::LuaNumberTo<int>(textStyle.GetNumber("w", 100));
      int height = Lanternkit::LuaNumberTo<int>(textStyle.GetNumber("h", 100));
      auto text = std::make_unique<Text>();
      text->Init(textStyle);
      if (sized && (width == -1 || height == -1)) {
        text->SetSize(width == -1 ? pictureWidth : width, height == -1 ? pictureHeight : height);
        text->SetLayoutFlags(SimpleButton::kCentredLabelFlags);
      }
      return text;
    }
    // The look's own text overrides the button label, and with neither there is no label at all.
    std::string own = ResolveLabel(state.GetString("text", ""));
    const std::string& shown = own.empty() ? label_ : own;
    if (shown.empty()) return nullptr;
    auto text = std::make_unique<Text>();
    if (font_.present) {
      text->SetFont(font_.face);
      text->SetFontSize(font_.size);
      text->SetColor(font_.color);
    }
    text->SetText(shown);
    // A picture of unknown size leaves the label at its default size and uncentred.
    if (sized) {
      text->SetSize(pictureWidth, pictureHeight);
      text->SetLayoutFlags(SimpleButton::kCentredLabelFlags);
    } else if (!picture) {
      // A label alone: the box takes the size of the text laid out on the whole game area.
      int width = 0, height = 0;
      GameAreaSize(width, height);
      text->SetSize(width, height);
      Lanternkit::TTextBounds extent = text->Graphic().GetBounds(1);
      // The measured text gets 9 pixels of width and 6 of height as padding, so an extent of 80 by
      // 20 gives a box of 89 by 26.
      text->SetSize(static_cast<int>(extent.right - extent.left) + 9, static_cast<int>(extent.height) + 6);
    }
    // The text is rendered only once its final size and flags are set.
    text->RenderText();
    return text;
  }

  SimpleButton& button_;
  const TWindowStyle& style_;
  LabelFont font_;
  std::string label_;
};

// The looks and behaviour keys are read before the base Init, and the first look is picked after
// it, so it matches the enabled state that call leaves.
void SimpleButton::Init(const TWindowStyle& style) {
  SimpleButtonBuilder builder(*this, style);
  builder.BuildStates();
  builder.ReadBehaviour();
  InteractiveObject::Init(style);
  currentState_ = IsEnabled() ? kUp : kDisabled;
}

}  // namespace KIV::Core
