// The objectives strip of the HUD: one icon per objective (with its bullet, and a mark once done);
// pointing at an icon shows the objective's description in a tooltip that fades in.
#pragma once

#include <string>
#include <vector>

#include "kiv/core/display/DisplayObjectContainer.h"
#include "sunreef/hud/HudFont.h"

namespace KIV::Core {
class Bitmap;
class Text;
}  // namespace KIV::Core

namespace KIV::Sunreef {

class SRGoalBar : public Core::DisplayObjectContainer {
  KIV_OBJECT_TYPE(SRGoalBar, DisplayObjectContainer)

 public:
  void Init(const Lanternkit::TWindowStyle& style) override;
  // Finds "toolTip" (and the "text" inside it).
  void InitAfterChildren(const Lanternkit::TWindowStyle& style) override;
  // Builds the icons for the current level's objectives on the first frame, then refreshes the
  // marks of completed ones and eases the tooltip.
  void Update() override;

  int ShownGoal() const { return hovered_; }

 protected:
  bool HandleMouseMove(Lanternkit::TPoint point) override;

 private:
  struct Icon {
    Core::Bitmap* picture;
    Core::Bitmap* mark;
    bool complete;
  };
  void Build();

  HudFont textFont_;
  Lanternkit::TColor completeColor_{1, 1, 1, 1};
  Lanternkit::TColor losingCompleteColor_{1, 0.3f, 0.3f, 1};
  std::string normalBullet_, optionalBullet_, losingBullet_, completeTexture_, incompleteTexture_;
  int spacing_ = 40;
  Core::DisplayObject* toolTip_ = nullptr;
  Core::Text* toolTipText_ = nullptr;
  std::vector<Icon> icons_;
  bool built_ = false;
  int hovered_ = -1;
};

}  // namespace KIV::Sunreef
