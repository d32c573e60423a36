/*
 * Binds the HUD's named child widgets once they exist, then redraws the money, stars and bar texts
 * whenever a counter changes through its setter. Refresh computes the bar's target width, and
 * Update eases the drawn width towards it by cropping the bar bitmap's source rectangle.
 */
#include "sunreef/hud/SRHUD.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kiv/core/display/Bitmap.h"
#include "kiv/core/widgets/Text.h"
#include "sunreef/hud/GameClock.h"

namespace KIV::Sunreef {

namespace {

// Null when no child has the name or the child is of another type, so every display pointer may be
// null.
template <class T>
T* ChildAs(Core::DisplayObjectContainer& root, const char* name) {
  Core::DisplayObject* found = root.FindChildByName(name);
  return found && found->Is<T>() ? static_cast<T*>(found) : nullptr;
}

}  // namespace

void SRHUD::InitAfterChildren(const Lanternkit::TWindowStyle& style) {
  DisplayObjectContainer::InitAfterChildren(style);
  money_ = ChildAs<Core::Text>(*this, "txt_money");
  targetMoneyText_ = ChildAs<Core::Text>(*this, "txt_targetMoney");
  starsText_ = ChildAs<Core::Text>(*this, "txt_stars");
  clock_ = ChildAs<GameClock>(*this, "gameClock");
  targetTime_ = ChildAs<Core::Text>(*this, "txt_targetTime");
  bar_ = ChildAs<Core::Bitmap>(*this, "progressBar");
  if (bar_) bar_->SetCenter({0, 0});  // the bar grows from its left end
  Refresh();
  // Starting the bar at its target skips the ease-in on the first frame.
  barWidth_ = barTarget_;
  ShowBar();
}

void SRHUD::Refresh() {
  if (targetMoneyText_) targetMoneyText_->SetText(std::to_string(targetMoney_) + ".<font size='11'>00</font>");
  if (money_) money_->SetText(std::to_string(moneyShown_) + ".<font size='14'>00</font>");
  if (starsText_) starsText_->SetText(std::to_string(stars_) + "/" + std::to_string(targetStars_));
  // A level without a money target shows the bar full.
  float share = targetMoney_ > 0 ? std::min(1.0f, static_cast<float>(moneyShown_) / targetMoney_) : 1.0f;
  // For example, 150 shown against a target of 600 gives a share of 0.25, which is a bar 95.75
  // pixels wide.
  barTarget_ = kBarWidth * share;
  if (bar_) bar_->SetTint(IsBarTinted() ? Lanternkit::TColor{0, 0.8f, 1, 1} : Lanternkit::TColor{1, 1, 1, 1});
}

void SRHUD::ShowBar() {
  if (!bar_) return;
  bar_->SetSourceRect({0, 0, static_cast<int>(std::lround(barWidth_)), kBarHeight});
  // The bar is hidden below half a pixel, where the rounded source width would be 0.
  bar_->SetVisible(barWidth_ >= 0.5f);
}

void SRHUD::Update() {
  DisplayObjectContainer::Update();
  float step = (barTarget_ - barWidth_) * 0.2f;
  if (std::fabs(step) < 0.1f) {
    // Skips the redraw when the bar is already at rest.
    if (barWidth_ == barTarget_) return;
    barWidth_ = barTarget_;
  } else {
    barWidth_ += step;
  }
  ShowBar();
}

void SRHUD::AddMoney(int amount) {
  moneyEarned_ += amount;
  moneyShown_ += amount;
  Refresh();
}

void SRHUD::SubtractMoney(int amount) {
  // Clamped at 0: subtracting 50 from 30 leaves 0.
  moneyEarned_ = moneyEarned_ > amount ? moneyEarned_ - amount : 0;
  moneyShown_ = moneyShown_ > amount ? moneyShown_ - amount : 0;
  Refresh();
}

void SRHUD::SetTargetMoney(int amount) {
  targetMoney_ = amount;
  Refresh();
}

void SRHUD::AddStar() {
  ++stars_;
  Refresh();
}

void SRHUD::SetTargetStars(int stars) {
  targetStars_ = stars;
  Refresh();
}

void SRHUD::SetTargetTime(const std::string& text, int parTime) {
  if (targetTime_) targetTime_->SetText(text);
  if (clock_) clock_->SetParTime(parTime);
}

}  // namespace KIV::Sunreef
