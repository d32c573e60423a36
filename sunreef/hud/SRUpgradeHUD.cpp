/*
 * Shows the upgrade point count and a roll-over text on a movie clip; spending points replays the
 * style's "textAnimation" on the count text.
 */
#include "sunreef/hud/SRUpgradeHUD.h"

#include "engine/script/WindowStyle.h"
#include "kiv/core/animation/Animator.h"
#include "kiv/core/display/AnimatedEntity.h"
#include "kiv/core/display/DisplayServices.h"
#include "kiv/core/widgets/Text.h"

namespace KIV::Sunreef {

SRUpgradeHUD::SRUpgradeHUD() = default;
SRUpgradeHUD::~SRUpgradeHUD() = default;

void SRUpgradeHUD::Init(const Lanternkit::TWindowStyle& style) {
  MovieClip::Init(style);
  // The HUD keeps the table GetTable returns and builds a fresh animator from it on each Spend.
  textAnimation_.reset(style.GetTable("textAnimation"));
}

void SRUpgradeHUD::InitAfterChildren(const Lanternkit::TWindowStyle& style) {
  MovieClip::InitAfterChildren(style);
  Core::DisplayObject* points = FindChildByName("upgradePointsText");
  pointsText_ = points && points->Is<Core::Text>() ? static_cast<Core::Text*>(points) : nullptr;
  Core::DisplayObject* rollOver = FindChildByName("rollOverText");
  rollOverText_ = rollOver && rollOver->Is<Core::Text>() ? static_cast<Core::Text*>(rollOver) : nullptr;
  // The roll-over text from the layout becomes the text that RestoreRollOver brings back.
  if (rollOverText_) restText_ = rollOverText_->GetText();
  // Reapplies any points set before the text widget was found.
  SetPoints(points_);
}

void SRUpgradeHUD::SetPoints(int points) {
  points_ = points;
  if (pointsText_) pointsText_->SetText(std::to_string(points_));
}

void SRUpgradeHUD::Spend(int points) {
  // Clamped at 0; the animation needs both the text widget and the animation table.
  SetPoints(points_ > points ? points_ - points : 0);
  if (!pointsText_ || !textAnimation_) return;
  auto animator = std::make_unique<Core::Tweening::Animator>(
      *textAnimation_, std::make_unique<Core::Tweening::AnimatedEntity>(pointsText_),
      Core::DisplayServices::Current().DefaultKeyframeMultiplier());
  animator->Play();
  // Each spend hands the text a new animator that is already playing.
  pointsText_->SetAnimator(std::move(animator));
}

void SRUpgradeHUD::SetRollOver(const std::string& text) {
  if (rollOverText_) rollOverText_->SetText(text);
}

void SRUpgradeHUD::RestoreRollOver() { SetRollOver(restText_); }

}  // namespace KIV::Sunreef
