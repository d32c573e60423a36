// The level's heads-up display: money earned against the target (texts and a bar that eases towards
// the share reached), stars against their target, the play clock and the par time, and the area's
// upgrade points. It binds to named children of its own subtree.
#pragma once

#include <string>

#include "kiv/core/display/DisplayObjectContainer.h"

namespace KIV::Core {
class Bitmap;
class Text;
}  // namespace KIV::Core

namespace KIV::Sunreef {

class GameClock;

class SRHUD : public Core::DisplayObjectContainer {
  KIV_OBJECT_TYPE(SRHUD, DisplayObjectContainer)

 public:
  static constexpr float kBarWidth = 383;
  static constexpr int kBarHeight = 38;

  // Looks up "txt_money", "txt_targetMoney", "txt_stars", "gameClock", "txt_targetTime" and
  // "progressBar" among its children; a missing one leaves that display unset.
  void InitAfterChildren(const Lanternkit::TWindowStyle& style) override;
  // The bar moves a fifth of the way to its target each frame.
  void Update() override;

  void AddMoney(int amount);
  // Never below 0.
  void SubtractMoney(int amount);
  int GetMoneyEarned() const { return moneyEarned_; }
  int GetMoneyShown() const { return moneyShown_; }
  void SetTargetMoney(int amount);
  int GetTargetMoney() const { return targetMoney_; }
  void AddStar();
  int GetStars() const { return stars_; }
  void SetTargetStars(int stars);
  int GetTargetStars() const { return targetStars_; }
  void AddPoints(int points) { points_ += points; }
  void SpendPoints(int points) { points_ = points_ > points ? points_ - points : 0; }
  int GetPoints() const { return points_; }
  void SetPoints(int points) { points_ = points; }
  void SetTargetTime(const std::string& text, int parTime);
  GameClock* GetClock() const { return clock_; }

  float GetBarWidth() const { return barWidth_; }
  float GetBarTarget() const { return barTarget_; }
  bool IsBarTinted() const { return moneyShown_ < targetMoney_; }

 private:
  void Refresh();
  void ShowBar();

  Core::Text* money_ = nullptr;
  Core::Text* targetMoneyText_ = nullptr;
  Core::Text* starsText_ = nullptr;
  Core::Text* targetTime_ = nullptr;
  GameClock* clock_ = nullptr;
  Core::Bitmap* bar_ = nullptr;
  int moneyEarned_ = 0;
  int moneyShown_ = 0;
  int targetMoney_ = 0;
  int stars_ = 0;
  int targetStars_ = 0;
  int points_ = 0;
  float barWidth_ = 0;
  float barTarget_ = 0;
};

}  // namespace KIV::Sunreef
