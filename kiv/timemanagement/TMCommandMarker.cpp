#include "kiv/timemanagement/TMCommandMarker.h"

#include <memory>
#include <string>

#include "engine/script/LuaValue.h"
#include "engine/script/Script.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/shell/Game.h"
#include "kiv/core/widgets/Text.h"
#include "kiv/timemanagement/TMEmployee.h"
#include "kiv/timemanagement/TMStation.h"

namespace KIV::TimeManagement {

namespace {

// The marker font: the script's "secondaryFont" entry {name, size, colour}, when there is one.
void ApplyMarkerFont(Core::Text& text) {
  text.SetFontSize(16);
  text.SetColor({1, 1, 1, 1});
  Core::Game* game = Core::Game::Current();
  Lanternkit::TScript* script = game ? game->Script() : nullptr;
  std::unique_ptr<Lanternkit::TLuaTable> font{script ? script->GetGlobalTable("secondaryFont") : nullptr};
  if (!font) return;
  std::string face = font->GetString(1, "");
  if (!face.empty()) text.SetFont(face);
  text.SetFontSize(font->GetInt(2, 16));
  text.SetColor(font->GetColor(3, {1, 1, 1, 1}));
}

}  // namespace

TMCommandMarker::TMCommandMarker(TMStation& station, TMEmployee* employee)
    : station_(station.GetId()), employee_(employee ? employee->GetId() : 0) {
  back_ = new Core::Bitmap();
  back_->SetImage(kBackImage);
  AddChild(back_, false);
  front_ = new Core::Bitmap();
  front_->SetImage(kFrontImage);
  AddChild(front_, false);
  int w = 0, h = 0;
  if (!front_->GetSourceImageSize(w, h)) w = h = 20;
  text_ = new Core::Text();
  ApplyMarkerFont(*text_);
  text_->SetLayoutFlags(5);  // centred both ways
  text_->SetSize(w + 10, h + 10);
  text_->SetPosition(-8 - w * 0.5f, -8 - h * 0.5f);
  AddChild(text_, false);
  ShowText("1");
}

void TMCommandMarker::ShowText(const std::string& text) {
  shown_ = text;
  text_->SetText(text);
}

void TMCommandMarker::SetNumber(int number) {
  if (number < 0) {
    ShowText("?");
    return;
  }
  count_ = number;
  ShowText(std::to_string(count_));
}

void TMCommandMarker::Increment() {
  if (count_ < kMaxCount) ++count_;
  ShowText(std::to_string(count_));
}

void TMCommandMarker::Decrement() {
  if (count_ > 0) --count_;
  ShowText(std::to_string(count_));
}

void TMCommandMarker::SetColour(const Lanternkit::TColor& colour) { back_->SetTint(colour); }
const Lanternkit::TColor& TMCommandMarker::GetColour() const { return back_->GetTint(); }

TMStation* TMCommandMarker::GetStation() const { return Object::FindAs<TMStation>(station_); }
TMEmployee* TMCommandMarker::GetEmployee() const { return Object::FindAs<TMEmployee>(employee_); }

}  // namespace KIV::TimeManagement
