/*
 * Implements the Sunreef side of a station: its upgrade level and picture loaded from its table,
 * picture and preview switching, buying levels through SRUpgrades, and the upgrade telegrams that
 * tie these together. A purchase goes through SetUpgradeLevel, which stores the level and, while
 * the level is the top screen, sends a message to the station itself. Handling that message plays
 * the effects, advances goals and tells the level the price paid. Most shared helpers route
 * telegrams, effects and time through the level and do nothing without one.
 */
#include "sunreef/stations/SRStation.h"

#include "engine/script/WindowStyle.h"
#include "kiv/core/agents/Telegram.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/display/SoundHandler.h"
#include "kiv/core/shell/Game.h"
#include "kiv/timemanagement/TMEmployee.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "kiv/timemanagement/TMUpgradeTag.h"
#include "sunreef/SRMessages.h"
#include "sunreef/level/SRLevel.h"
#include "sunreef/stations/SREffects.h"
#include "sunreef/stations/SRGoalTypes.h"
#include "sunreef/stations/SRUpgrades.h"

namespace KIV::Sunreef {

using Lanternkit::TPoint;
using Lanternkit::TWindowStyle;
using TimeManagement::TMEmployee;
namespace TM = TimeManagement;

namespace {

// The level is the screen being played (not still loading behind another screen).
bool IsPlayedScreen(const TM::TMLevel* level) {
  Core::Game* game = Core::Game::Current();
  // Compares the top state with the level, so a level lying under a dialog or pause screen also
  // counts as not played.
  return level && game && game->GetTopState().get() == level;
}

}  // namespace

SRStation::SRStation() = default;
SRStation::~SRStation() = default;

void SRStation::InitUpgradeFromTable(const TWindowStyle& style) {
  TMStation::InitUpgradeFromTable(style);
  // The table's "upgradeLevel" is passed as -1 when absent; a result of -1 keeps the level that
  // TMStation::InitUpgradeFromTable set.
  int k = SRUpgrades::LoadedLevel(GetSRLevel(), *upgradeTag_, TM::ReadInt(style, "upgradeLevel", -1));
  if (k != -1) SetUpgradeLevel(k);
  std::string image = style.GetString("image", "");
  TM::TMUpgradeTag::LevelData& data = upgradeTag_->GetLevelData();
  // The table's image is used only when the current level's data has none, and it is written into
  // that data so ShowLevelPicture can restore it later.
  if (data.image.empty() && !image.empty()) {
    data.image = image;
    SetImage(image);
  }
  upgradeParticlePos_ = TM::ReadPoint(style, "upgradeParticlePos", {0, 50});
  upgradeTag_->SetVisible(false);
}

SRLevel* SRStation::GetSRLevel() const {
  // Null both without a level and when the level is not an SRLevel, so every caller checks the
  // result.
  return level_ && level_->Is<SRLevel>() ? static_cast<SRLevel*>(level_) : nullptr;
}

// --- picture ---

void SRStation::SetImage(const std::string& name) {
  static const std::string kAnimated = ".xml";
  std::string texture = name;
  // "bar.xml" becomes "bar" before reaching TMStation; a name that is exactly ".xml" is kept as it
  // is.
  if (texture.size() > kAnimated.size() && texture.compare(texture.size() - kAnimated.size(), kAnimated.size(), kAnimated) == 0)
    texture.resize(texture.size() - kAnimated.size());
  TMStation::SetImage(texture);
  if (!image_) return;
  int width = 0, height = 0;
  image_->GetSourceImageSize(width, height);
  // Raises the picture by half its source height from imageOffset_: a 120-pixel-high image sits at
  // the offset plus (0, -60).
  image_->SetPosition(imageOffset_ + TPoint{0, -static_cast<float>(height) / 2});
  // A new picture restarts the last played animation from 0.
  if (!animation_.empty()) image_->PlayAnimation(animation_, 0);
}

void SRStation::PlayAnimation(const std::string& name) {
  // Stored before playing so that SetImage can restart it on a later picture.
  animation_ = name;
  TMStation::PlayAnimation(name);
}

// --- upgrades ---

void SRStation::SetUpgradeLevel(int k) {
  TM::TMUpgradeTag& tag = *upgradeTag_;
  // SetLevel gets a callback that switches to the new level's picture, when it has one, and then
  // applies the level's table entry.
  int pricePaid = SRUpgrades::SetLevel(tag, GetScriptTypeName(), k, [this, &tag](const TWindowStyle& entry) {
    if (!tag.GetLevelData().image.empty()) SetImage(tag.GetLevelData().image);
    ApplyUpgrade(entry);
  });
  // A negative price means no level was set, so nothing is stored or announced.
  if (pricePaid < 0) return;
  SRUpgrades::StoreLevel(GetSRLevel(), tag);
  // Announcing only while the level is the top screen keeps levels set during loading from playing
  // effects or advancing goals.
  if (IsPlayedScreen(level_)) SendTo(GetId(), TM::MSG_UPGRADE_LEVEL_BOUGHT, Core::TelegramPayload::Integer(pricePaid));
}

bool SRStation::HasNextUpgrade() const {
  // False without a tag, so the callers below can use upgradeTag_ once this check passes.
  return upgradeTag_ && SRUpgrades::HasNextLevel(*upgradeTag_, GetScriptTypeName());
}

void SRStation::RequestUpgrade(int money) {
  SRLevel* level = GetSRLevel();
  if (!level || !HasNextUpgrade()) return;
  SRUpgrades::RequestUpgrade(*level, GetId(), *upgradeTag_, money, true);
}

void SRStation::BuyNextUpgrade(int money) {
  // With a cost of 300 and 250 points nothing happens; otherwise the level rises by exactly one.
  if (!HasNextUpgrade() || money < upgradeTag_->GetCost()) return;
  SetUpgradeLevel(upgradeTag_->GetLevel() + 1);
}

void SRStation::ShowUpgradePreview() {
  if (!HasNextUpgrade()) return;
  // The level shows the tag's preview; the station switches to a preview picture only when one is
  // named.
  if (SRLevel* level = GetSRLevel()) level->ShowUpgradePreview(upgradeTag_);
  const std::string& preview = upgradeTag_->GetLevelData().previewImage;
  if (!preview.empty()) SetImage(preview);
}

void SRStation::HideUpgradePreview() {
  // Null clears the level's preview, and then the current level's picture comes back.
  if (SRLevel* level = GetSRLevel()) level->ShowUpgradePreview(nullptr);
  ShowLevelPicture();
}

void SRStation::ShowLevelPicture() {
  // Without a tag the string is empty and the picture stays as it is.
  const std::string& image = upgradeTag_ ? upgradeTag_->GetLevelData().image : std::string();
  if (!image.empty()) SetImage(image);
}

void SRStation::PlayUpgradeEffects(int goalType, int pricePaid) {
  // Every upgrade effect is spawned at upgradeParticlePos_, measured from the station's position.
  for (const char* effect : kUpgradeEffects) SpawnEffect(effect, upgradeParticlePos_);
  int newLevel = GetUpgradeLevel();
  if (level_) {
    // A goal that names a level counts only that level; -1 counts any.
    auto advance = [this, newLevel](int type) {
      // A negative type, such as -1 from OfStation for an unknown name, finds no goal and advances
      // nothing.
      TM::TMGoal* goal = type >= 0 ? level_->FindGoal(type) : nullptr;
      // A goal with condition 2 advances when the new level is 2, but not when it is 3.
      if (goal && (goal->condition == -1 || goal->condition == newLevel)) level_->AdvanceGoals(type, newLevel);
    };
    advance(goalType);
    // The kind's own goal type and the station type's table entry are both tried, one after the
    // other.
    advance(SRGoalTypes::OfStation(GetScriptTypeName()));
    // The level hears of the price only after the goals have advanced.
    SendTo(level_->GetId(), MSG_STATION_UPGRADE_BOUGHT, Core::TelegramPayload::Integer(pricePaid));
  }
}

bool SRStation::HandleUpgradingTelegram(const Core::Telegram& telegram) {
  SRLevel* level = GetSRLevel();
  // Without an SRLevel the money is 0, so BuyNextUpgrade passes only for a cost of 0 or less.
  int money = level ? level->GetUpgradePoints() : 0;
  switch (telegram.message) {
    // Each listed message counts as handled even when its helper does nothing; any other message
    // returns false for the caller.
    case MSG_BUY_NEXT_UPGRADE:
      BuyNextUpgrade(money);
      return true;
    case TM::MSG_UPGRADE_LEVEL_BOUGHT:
      // The payload carries the price that SetUpgradeLevel sent.
      PlayUpgradeEffects(UpgradeGoalType(), static_cast<int>(telegram.payload.AsInteger()));
      return true;
    case TM::MSG_STATION_MOUSE_RELEASED:
      RequestUpgrade(money);
      return true;
    case TM::MSG_STATION_POINTER_ENTER:
      ShowUpgradePreview();
      return true;
    case TM::MSG_STATION_POINTER_LEAVE:
      HideUpgradePreview();
      return true;
    default:
      return false;
  }
}

// --- shared by the kinds ---

void SRStation::NotifyTutorial(int event) const {
  if (SRLevel* level = GetSRLevel()) level->TutorialTrigger(event);
}

void SRStation::PlaySound(const std::string& name) {
  // The sound handler is created on first use.
  if (!sound_) sound_ = std::make_unique<Core::SoundHandler>();
  sound_->Play(name);
}

void SRStation::SpawnEffect(const std::string& path, TPoint offset) {
  if (!level_) return;
  // The effect goes into the station's parent at the station's position plus the offset, so it
  // does not follow the station if the station moves.
  KIV::Sunreef::SpawnEffect(GetParent(), path, GetPosition() + offset, &level_->GetClock());
}

// The click burst appears 50 units above the station's position.
void SRStation::SpawnClickEffect() { SpawnEffect(kClickEffect, {0, -50}); }

void SRStation::RequestCommand() {
  PlaySound(kClickSound);
  // The click sound plays even without a level, but the command request needs one.
  if (level_) SendTo(level_->GetId(), TM::MSG_REQUEST_COMMAND);
}

void SRStation::EndCommand(TMEmployee& employee) {
  if (level_) level_->RemoveMarker(*this, &employee);
}

void SRStation::TurnAway(TMEmployee& employee) {
  EndCommand(employee);
  // The marker is removed before the employee is told its commands are cancelled.
  SendTo(employee.GetId(), TM::MSG_COMMANDS_CANCELLED);
}

void SRStation::SendTo(Object::Id receiver, int message, Core::TelegramPayload payload, int delayMs) const {
  // Every telegram goes through the level's dispatcher with the station as sender; without a level
  // it is dropped.
  if (level_) level_->Send(delayMs, GetId(), receiver, message, payload);
}

// Without a level the time reads 0.
int SRStation::Now() const { return level_ ? level_->Now() : 0; }

}  // namespace KIV::Sunreef
