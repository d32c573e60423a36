/*
 * Floating text that puts a half-transparent black shadow, offset by one pixel, beneath the main
 * text. It then advances in fixed 16 ms ticks of level time, or engine time when there is no
 * level, that fade and lift it until DisplayServices is asked to remove it.
 */
#include "sunreef/hud/SRMiniMessage.h"

#include <algorithm>

#include "engine/core/EngineTime.h"
#include "engine/core/Task.h"
#include "kiv/core/display/DisplayServices.h"
#include "kiv/core/widgets/Text.h"
#include "kiv/timemanagement/TMLevel.h"

namespace KIV::Sunreef {

namespace {
int Now() {
  auto* level = TimeManagement::TMLevel::Current();
  return level ? level->Now() : Lanternkit::EngineNow();
}
}  // namespace

SRMiniMessage::SRMiniMessage(const std::string& text, const HudFont& font, Lanternkit::TColor color, int width)
    : text_(text) {
  int height = font.size + 6;
  HudFont shadowFont = font;
  shadowFont.color = {0, 0, 0, 0.5f};
  shadow_ = MakeText(shadowFont, width, height, 5);
  shadow_->SetPosition(1, 1);
  shadow_->SetText(text);
  AddChild(shadow_, false);
  HudFont mainFont = font;
  mainFont.color = color;
  main_ = MakeText(mainFont, width, height, 5);
  main_->SetText(text);
  AddChild(main_, false);
  lastTick_ = Now();
}

void SRMiniMessage::Update() {
  DisplayObjectContainer::Update();
  int now = Now();
  // Catches up several ticks after a long frame; setting fade_ to -2 at the end stops any further
  // ticks.
  while (now - lastTick_ >= kTickMs && fade_ > -1) {
    lastTick_ += kTickMs;
    Tick();
  }
}

void SRMiniMessage::Tick() {
  fade_ -= 0.025f;
  // fade_ starts at 1.5, so the alpha holds at 1 through the early ticks before it falls; the min
  // caps it at 1.
  float alpha = std::min(fade_, 1.0f);
  SetAlpha(std::max(0.0f, alpha));
  SetPosition(GetPosition().x, GetPosition().y - 0.5f);
  if (alpha <= 0) {
    fade_ = -2;  // done: no further ticks
    Core::DisplayServices::Current().Vanish(*this);
  }
}

// Returns markup for the Text widget; the amount is written as given, so the sign comes only from
// negative.
std::string SRMiniMessage::MoneyText(int amount, bool negative) {
  return "<b>" + std::string(negative ? "-" : "+") + std::to_string(amount) + "</b>";
}
std::string SRMiniMessage::BonusText(int amount) { return "<b>Bonus: +" + std::to_string(amount) + "</b>"; }
std::string SRMiniMessage::ChainText(int count) {
  return "<b>Chain <font size=\"16\">x</font>" + std::to_string(count) + "</b>";
}
std::string SRMiniMessage::RatingText(const std::string& label) { return "<b>" + label + "</b>"; }

}  // namespace KIV::Sunreef
