// One objective as a row: a bullet (normal, optional or losing condition), the goal's icon, its
// description and, on the results, how it went ("Done!", "Oops!", a time limit or "progress/quantity").
#pragma once

#include <string>

#include "kiv/core/display/DisplayObjectContainer.h"
#include "sunreef/hud/HudFont.h"

namespace KIV::TimeManagement {
struct TMGoal;
}

namespace KIV::Sunreef {

class SRGoalLine : public Core::DisplayObjectContainer {
  KIV_OBJECT_TYPE(SRGoalLine, DisplayObjectContainer)

 public:
  static constexpr int kTextWidth = 100;
  static constexpr int kResultWidth = 50;

  // The row's keys; "goal" is the objective's number in the current level (from 1).
  void Init(const Lanternkit::TWindowStyle& style) override;
  // Builds the row for an objective (also used by the objectives bar).
  void Show(const TimeManagement::TMGoal& goal, bool showResults);
  const std::string& GetResultText() const { return resultText_; }
  const std::string& GetDescription() const { return description_; }

  // What the results column says for the objective.
  static std::string ResultText(const TimeManagement::TMGoal& goal);

 private:
  float bulletYOffset_ = 0;
  HudFont textFont_;
  HudFont resultsFont_;
  Lanternkit::TColor completeColor_{0.2f, 0.6f, 0.2f, 1};
  Lanternkit::TColor losingCompleteColor_{0.85f, 0.25f, 0.2f, 1};
  int resultsWidth_ = kResultWidth;
  int textWidth_ = kTextWidth + 140;  // "textWidth": the description's box
  std::string normalBullet_, optionalBullet_, losingBullet_, icon_, completeTexture_, incompleteTexture_;
  std::string resultText_;
  std::string description_;
};

}  // namespace KIV::Sunreef
