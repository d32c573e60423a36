// The small upgrade badge attached to a station or an employee: its upgrade id and level, the most
// it can be upgraded, and the look of its price button on the upgrade screen (font, text box,
// "recommended" picture). Level -1 means outside the upgrade system, 0 not bought yet.
#pragma once

#include <string>

#include "engine/core/Types.h"
#include "kiv/core/display/DisplayObjectContainer.h"

namespace KIV::Core {
class Bitmap;
class Text;
}  // namespace KIV::Core

namespace KIV::TimeManagement {

class TMUpgradeTag : public Core::DisplayObjectContainer {
  KIV_OBJECT_TYPE(TMUpgradeTag, DisplayObjectContainer)

 public:
  static constexpr int kDefaultPriceStep = 1000;

  TMUpgradeTag(Core::DisplayObject* owner, int upgradeId, int maxUpgradeLevel);

  // "upgradeButtonStyle" (font, textBox, recommendImage) and "upgradeButtonPos".
  void ReadStyle(const Lanternkit::TWindowStyle& style);

  Core::DisplayObject* GetOwner() const { return owner_; }
  int GetUpgradeId() const { return upgradeId_; }
  int GetMaxUpgradeLevel() const { return maxUpgradeLevel_; }
  int GetLevel() const { return level_; }
  void SetLevel(int level) { level_ = level; }
  // The price of the next level (the level data's cost).
  int GetCost() const { return data_.cost; }
  void SetCost(int cost) { data_.cost = cost; }
  bool IsUpgradable() const { return upgradeId_ >= 0 && maxUpgradeLevel_ >= 0; }
  // A negative maximum sets no limit.
  bool IsAtMaxLevel() const { return maxUpgradeLevel_ >= 0 && level_ >= maxUpgradeLevel_; }

  // What the badge shows: a price or a word, and whether the "recommended" mark is on.
  void ShowText(const std::string& text);
  void ShowRecommended(bool shown);
  // The buy button's picture (created on first use); hidden for an empty name.
  void ShowButton(const std::string& image, bool shown);
  bool IsButtonShown() const;

  // What the current level's entry of the owner's upgrade table says about the next one.
  struct LevelData {
    int cost = 0;                // price of the next level
    std::string previewImage;    // shown while the pointer is over the owner on the upgrade screen
    std::string image;           // the owner's picture at this level
    int recommendIndex = 1000;   // ordering hint for the upgrade screen's recommendation
    std::string buttonImage;     // the buy button's picture
    std::string upgradeMessage;  // localised text shown with the badge
  };
  const LevelData& GetLevelData() const { return data_; }
  LevelData& GetLevelData() { return data_; }

  const std::string& GetFontName() const { return fontName_; }
  int GetFontSize() const { return fontSize_; }
  const Lanternkit::TColor& GetFontColor() const { return fontColor_; }
  // The text box (left, top, right, bottom).
  const Lanternkit::TEdgeRect& GetTextBox() const { return textBox_; }
  const std::string& GetRecommendImage() const { return recommendImage_; }
  int GetPriceStep() const { return priceStep_; }

 private:
  Core::DisplayObject* owner_;  // the station or employee whose child the badge is
  int upgradeId_;
  int maxUpgradeLevel_;
  int level_ = -1;
  int priceStep_ = kDefaultPriceStep;
  std::string fontName_;
  int fontSize_ = 2;
  Lanternkit::TColor fontColor_;
  Lanternkit::TEdgeRect textBox_;
  std::string recommendImage_;
  LevelData data_;
  Core::Text* text_ = nullptr;            // a child, once shown
  Core::Bitmap* recommended_ = nullptr;   // a child, once shown
  Core::Bitmap* button_ = nullptr;        // a child, once shown
};

}  // namespace KIV::TimeManagement
