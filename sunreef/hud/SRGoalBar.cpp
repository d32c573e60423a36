/*
 * Lays out one bitmap icon per objective of the current level, each with a small mark bitmap at
 * its lower right, and keeps marks and tints in step with goal completion. Icons are built on the
 * first Update, so the level's goals must exist by then. The pointer handler records which icon is
 * hovered, and Update fades the tooltip towards visible or hidden.
 */
#include "sunreef/hud/SRGoalBar.h"

#include <cmath>

#include "engine/script/WindowStyle.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/widgets/Text.h"
#include "kiv/timemanagement/TMLevel.h"
#include "kiv/timemanagement/TMTableReading.h"

namespace KIV::Sunreef {

namespace {
constexpr float kIconHalfSize = 16;
}

void SRGoalBar::Init(const Lanternkit::TWindowStyle& style) {
  DisplayObjectContainer::Init(style);
  textFont_ = HudFont::Read(style, "textFont", 12);
  completeColor_ = style.GetColor("completeColor", completeColor_);
  // The "loosing" spelling is the script key and must match the style tables.
  losingCompleteColor_ = style.GetColor("loosingCompleteColor", losingCompleteColor_);
  normalBullet_ = style.GetString("normalBullet", "");
  optionalBullet_ = style.GetString("optionalBullet", "");
  losingBullet_ = style.GetString("loosingConditionBullet", "");
  completeTexture_ = style.GetString("completeTexture", "");
  incompleteTexture_ = style.GetString("incompleteTexture", "");
  spacing_ = TimeManagement::ReadInt(style, "spacing", spacing_);
}

void SRGoalBar::InitAfterChildren(const Lanternkit::TWindowStyle& style) {
  DisplayObjectContainer::InitAfterChildren(style);
  toolTip_ = FindChildByName("toolTip");
  Core::DisplayObject* text = FindChildByName("text");
  toolTipText_ = text && text->Is<Core::Text>() ? static_cast<Core::Text*>(text) : nullptr;
  // The tooltip starts fully transparent and appears only by fading in during Update.
  if (toolTip_) toolTip_->SetAlpha(0);
}

void SRGoalBar::Build() {
  // Set before the level check, so a first Update with no current level leaves the strip empty for
  // good.
  built_ = true;
  auto* level = TimeManagement::TMLevel::Current();
  if (!level) return;
  float x = kIconHalfSize;
  // With the default spacing of 40, icons sit at x = 16, 56, 96 and so on, in goal order, so
  // Update can pair icons and goals by index.
  for (const TimeManagement::TMGoal& goal : level->GetGoals()) {
    const std::string& name = !goal.icon.empty() ? goal.icon
                              : goal.losing      ? losingBullet_
                              : goal.optional    ? optionalBullet_
                                                 : normalBullet_;
    auto* picture = new Core::Bitmap();
    picture->SetImage(name);
    picture->SetPosition(x, kIconHalfSize);
    AddChild(picture, false);
    auto* mark = new Core::Bitmap();
    mark->SetImage(incompleteTexture_);
    mark->SetPosition(x + 10, kIconHalfSize + 10);
    AddChild(mark, false);
    icons_.push_back({picture, mark, false});
    x += static_cast<float>(spacing_);
  }
  // The tooltip is drawn above the icons.
  if (toolTip_) AddChild(RemoveChildAt(IndexOf(toolTip_)), false);
}

void SRGoalBar::Update() {
  DisplayObjectContainer::Update();
  if (!built_) Build();
  auto* level = TimeManagement::TMLevel::Current();
  if (level) {
    const auto& goals = level->GetGoals();
    for (size_t i = 0; i < icons_.size() && i < goals.size(); ++i) {
      bool complete = goals[i].IsComplete();
      // Only a change of state swaps the mark and the tint, so unchanged goals cost nothing each
      // frame.
      if (complete == icons_[i].complete) continue;
      icons_[i].complete = complete;
      icons_[i].mark->SetImage(complete ? completeTexture_ : incompleteTexture_);
      icons_[i].picture->SetTint(complete ? (goals[i].losing ? losingCompleteColor_ : completeColor_)
                                          : Lanternkit::TColor{1, 1, 1, 1});
    }
  }
  if (!toolTip_) return;
  float alpha = toolTip_->GetAlpha();
  float target = hovered_ >= 0 ? 1.0f : 0.0f;
  // The easing is per frame, not per unit of time: from 0 the alpha goes 0.6, 0.84, 0.936, then
  // snaps to the target once within 0.01.
  alpha += (target - alpha) * 0.6f;
  if (std::fabs(target - alpha) < 0.01f) alpha = target;
  toolTip_->SetAlpha(alpha);
}

bool SRGoalBar::HandleMouseMove(Lanternkit::TPoint point) {
  int found = -1;
  Core::TDrawSpec world = WorldDrawSpec();
  for (size_t i = 0; i < icons_.size(); ++i) {
    if (icons_[i].picture->HitTest(point, world, 0)) {
      found = static_cast<int>(i);
      break;
    }
  }
  // Text and position change only when the hovered icon changes; leaving all icons sets -1, and
  // the tooltip fades out with its last text.
  if (found != hovered_) {
    hovered_ = found;
    auto* level = TimeManagement::TMLevel::Current();
    if (found >= 0 && toolTip_ && level && found < static_cast<int>(level->GetGoals().size())) {
      if (toolTipText_) toolTipText_->SetText(Core::ResolveLabel(level->GetGoals()[static_cast<size_t>(found)].description));
      toolTip_->SetPosition(icons_[static_cast<size_t>(found)].picture->GetPosition().x, toolTip_->GetPosition().y);
    }
  }
  return false;  // the strip never takes the pointer from the level
}

}  // namespace KIV::Sunreef
