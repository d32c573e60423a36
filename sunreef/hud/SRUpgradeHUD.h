// The upgrade screen's panel: the area's upgrade points (with a little jump when some are spent)
// and a line that explains what the pointer is on.
#pragma once

#include <memory>
#include <string>

#include "kiv/core/display/MovieClip.h"

namespace Lanternkit {
class TLuaTable;
}

namespace KIV::Core {
class Text;
}

namespace KIV::Sunreef {

class SRUpgradeHUD : public Core::MovieClip {
  KIV_OBJECT_TYPE(SRUpgradeHUD, MovieClip)

 public:
  SRUpgradeHUD();
  ~SRUpgradeHUD() override;
  // The movie clip's keys, then "textAnimation" (a keyframe table played on the points text).
  void Init(const Lanternkit::TWindowStyle& style) override;
  // Finds "upgradePointsText" and "rollOverText".
  void InitAfterChildren(const Lanternkit::TWindowStyle& style) override;

  void SetPoints(int points);
  int GetPoints() const { return points_; }
  // Never below 0; plays the text animation.
  void Spend(int points);
  void SetRollOver(const std::string& text);
  void RestoreRollOver();

 private:
  Core::Text* pointsText_ = nullptr;
  Core::Text* rollOverText_ = nullptr;
  std::string restText_;
  std::unique_ptr<Lanternkit::TLuaTable> textAnimation_;
  int points_ = 0;
};

}  // namespace KIV::Sunreef
