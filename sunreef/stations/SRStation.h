// The base of every station of the resort: chairs, bars, cooking stands, drop areas, events,
// decorations, the garbage can and the instruments. On top of the framework's station it keeps the
// station's upgrade level (from the player's progress, described by the "<TypeName>Upgrades" table),
// the upgrade dialogs, preview and effects, and what every kind's states share: the picture and its
// animation, sounds, click effects, asking the level for a command and ending one.
#pragma once

#include <memory>
#include <string>

#include "kiv/core/agents/TelegramPayload.h"
#include "kiv/timemanagement/TMStation.h"

namespace KIV::Core {
class SoundHandler;
class Telegram;
}  // namespace KIV::Core

namespace KIV::TimeManagement {
class TMEmployee;
}

namespace KIV::Sunreef {

class SRLevel;

class SRStation : public TimeManagement::TMStation {
  KIV_OBJECT_TYPE(SRStation, TMStation)

 public:
  static constexpr const char* kClickSound = "audio/FX/sr_station_click.ogg";
  static constexpr const char* kClickEffect = "level/core/common/particles/pfx_mg_drinks_button_correct.lua";
  static constexpr const char* kUpgradeEffects[3] = {
      "level/core/common/particles/pfx_core_station_upgrade_big.lua",
      "level/core/common/particles/pfx_core_station_upgrade_big_glow.lua",
      "level/core/common/particles/pfx_core_station_upgrade_small.lua"};

  SRStation();
  ~SRStation() override;

  // The framework's keys, then the stored or scripted upgrade level, "image" (when no level set a
  // picture) and "upgradeParticlePos"; the badge stays hidden.
  void InitUpgradeFromTable(const Lanternkit::TWindowStyle& style) override;

  // The picture stands on the station's origin: it is placed half its height up, plus the image
  // offset. A name ending in ".xml" is the animated texture of that name.
  void SetImage(const std::string& name);
  // Plays the animation and remembers its name (what the station shows now).
  void PlayAnimation(const std::string& name) override;
  using TMStation::PlayAnimation;
  const std::string& GetAnimation() const { return animation_; }

  // --- upgrades ---
  // Sets level k from the upgrade table (see SRUpgrades::SetLevel), keeps it in the player's
  // progress, and while the level is the screen being played sends itself 15 with the price paid.
  void SetUpgradeLevel(int k);
  bool HasNextUpgrade() const;
  // Opens the refusal or the confirmation dialog for the next level.
  void RequestUpgrade(int money);
  // The confirmation's "yes" (3011): buys the next level when the money covers it.
  void BuyNextUpgrade(int money);
  void ShowUpgradePreview();
  void HideUpgradePreview();
  // Particle effects, the upgrade goals, and 3009 with the price to the level.
  virtual void PlayUpgradeEffects(int goalType, int pricePaid);
  // The goal type a purchase of this kind advances.
  virtual int UpgradeGoalType() const = 0;
  // What the upgrading state does with a telegram other than 3007; true when it was one of its own.
  bool HandleUpgradingTelegram(const Core::Telegram& telegram);
  // Back to the current level's picture (leaving the upgrade screen's preview).
  void ShowLevelPicture();

  // --- what the kinds' states share ---
  SRLevel* GetSRLevel() const;
  // Tells a running tutorial that one of the station's events happened.
  void NotifyTutorial(int event) const;
  void PlaySound(const std::string& name);
  // A one-shot effect at the station's position plus `offset`, beside the station.
  void SpawnEffect(const std::string& path, Lanternkit::TPoint offset);
  // The effect of an accepted click, 50 above the station.
  void SpawnClickEffect();
  // The click sound, then message 9: the level makes a command of the click.
  void RequestCommand();
  // The employee's command here is done: its marker goes, and the command count falls with it.
  void EndCommand(TimeManagement::TMEmployee& employee);
  // The employee came for work the station can no longer give: its command ends and it walks back.
  void TurnAway(TimeManagement::TMEmployee& employee);
  // Sends a telegram from the station (delay 0: handled before this returns).
  void SendTo(Object::Id receiver, int message, Core::TelegramPayload payload = {}, int delayMs = 0) const;
  int Now() const;
  Lanternkit::TPoint GetUpgradeParticlePos() const { return upgradeParticlePos_; }

 protected:
  Lanternkit::TPoint upgradeParticlePos_{0, 50};
  std::string animation_;
  std::unique_ptr<Core::SoundHandler> sound_;  // made on the first sound
};

}  // namespace KIV::Sunreef
