/*
 * Builds one objective row from left to right: an optional bullet, an optional icon, the
 * description and, when results are asked for, a right-aligned result text and a done or not-done
 * mark. Init reads the style keys and, if "goal" names an objective of the current level, calls
 * Show. Show can be called again and rebuilds the row from scratch.
 */
#include "sunreef/hud/SRGoalLine.h"

#include "engine/script/WindowStyle.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/widgets/Text.h"
#include "kiv/timemanagement/TMGoal.h"
#include "kiv/timemanagement/TMLevel.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "sunreef/hud/GameClock.h"

namespace KIV::Sunreef {

void SRGoalLine::Init(const Lanternkit::TWindowStyle& style) {
  DisplayObjectContainer::Init(style);
  bulletYOffset_ = static_cast<float>(style.GetNumber("bulletYOffset", 0));
  textFont_ = HudFont::Read(style, "textFont", 14);
  resultsFont_ = HudFont::Read(style, "resultsFont", 14);
  completeColor_ = style.GetColor("completeColor", completeColor_);
  losingCompleteColor_ = style.GetColor("loosingCompleteColor", losingCompleteColor_);
  resultsWidth_ = TimeManagement::ReadInt(style, "resultsWidth", kResultWidth);
  textWidth_ = TimeManagement::ReadInt(style, "textWidth", kTextWidth + 140);
  normalBullet_ = style.GetString("normalBullet", "");
  optionalBullet_ = style.GetString("optionalBullet", "");
  losingBullet_ = style.GetString("loosingConditionBullet", "");
  icon_ = style.GetString("icon", "");
  completeTexture_ = style.GetString("completeTexture", "");
  incompleteTexture_ = style.GetString("incompleteTexture", "");
  int index = TimeManagement::ReadInt(style, "goal", 0);
  auto* level = TimeManagement::TMLevel::Current();
  // The index is 1-based; 0, a missing level or a number past the last goal leaves the row empty.
  if (level && index >= 1 && index <= static_cast<int>(level->GetGoals().size()))
    Show(level->GetGoals()[static_cast<size_t>(index - 1)], style.GetBool("showResults", false));
}

std::string SRGoalLine::ResultText(const TimeManagement::TMGoal& goal) {
  // Completion is checked first, so a finished time goal shows "Done!" or "Oops!" rather than its
  // limit; otherwise 90000 ms gives "01:30", and progress 3 of 5 gives "3/5".
  if (goal.IsComplete()) return goal.losing ? "Oops!" : "Done!";
  if (goal.IsTimeGoal()) return ClockText(goal.shownTimeLimit);
  return std::to_string(goal.progress) + "/" + std::to_string(goal.quantity);
}

void SRGoalLine::Show(const TimeManagement::TMGoal& goal, bool showResults) {
  // Clears any row built by an earlier call.
  DeleteAllChildren();
  const std::string& bulletName = goal.losing ? losingBullet_ : goal.optional ? optionalBullet_ : normalBullet_;
  float x = 0;
  if (!bulletName.empty()) {
    auto* bullet = new Core::Bitmap();
    bullet->SetImage(bulletName);
    bullet->SetPosition(8, 8 + bulletYOffset_);
    AddChild(bullet, false);
    x += 18;
  }
  std::string iconName = goal.icon.empty() ? icon_ : goal.icon;
  if (!iconName.empty()) {
    auto* icon = new Core::Bitmap();
    icon->SetImage(iconName);
    icon->SetPosition(x + 14, 10);
    AddChild(icon, false);
    // The bullet takes 18 and the icon 30, so with both the text starts at x = 48.
    x += 30;
  }
  description_ = Core::ResolveLabel(goal.description);
  Core::Text* text = MakeText(textFont_, textWidth_, textFont_.size + 8, 4);  // left, middle
  text->SetText(description_);
  text->SetPosition(x, 0);
  AddChild(text, false);
  resultText_.clear();
  // Without results, resultText_ stays empty, so GetResultText returns an empty string.
  if (!showResults) return;
  resultText_ = ResultText(goal);
  HudFont font = resultsFont_;
  if (goal.IsComplete()) font.color = goal.losing ? losingCompleteColor_ : completeColor_;
  Core::Text* result = MakeText(font, resultsWidth_, resultsFont_.size + 8, 6);  // right, middle
  result->SetText(resultText_);
  // With x at 48, the default text width of 240 and a results width of 50, the result box starts
  // at 298 and the mark at 358.
  result->SetPosition(x + textWidth_ + 10, 0);
  AddChild(result, false);
  const std::string& mark = goal.IsComplete() ? completeTexture_ : incompleteTexture_;
  if (!mark.empty()) {
    auto* picture = new Core::Bitmap();
    picture->SetImage(mark);
    picture->SetPosition(x + textWidth_ + 20 + resultsWidth_, 10);
    AddChild(picture, false);
  }
}

}  // namespace KIV::Sunreef
