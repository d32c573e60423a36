/*
 * Adds the game's own behavior to the time-management employee. Upgrade tables set speed, hand
 * count and picture, and commands from stations reserve a hand and earmark the item made for it.
 * Walk and idle animations follow the facing and whether anything is carried. Panic speed bonuses
 * add up so they can be taken back in one step, and idle time measured between ResetIdle and
 * TrackIdle raises the level's idle hint. Level-dependent calls go through GetSRLevel, which is
 * null when the level is not an SRLevel.
 */
#include "sunreef/staff/SREmployee.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/agents/Telegram.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/display/Particles.h"
#include "kiv/core/display/SoundHandler.h"
#include "kiv/core/graphnavigation/Walking.h"
#include "kiv/core/shell/Game.h"
#include "kiv/timemanagement/TMItem.h"
#include "kiv/timemanagement/TMLevel.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMService.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "kiv/timemanagement/TMUpgradeTag.h"
#include "sunreef/SRMessages.h"
#include "sunreef/level/SRLevel.h"
#include "sunreef/staff/SREmployeeStates.h"
#include "sunreef/stations/SRCarriedItems.h"
#include "sunreef/stations/SREffects.h"
#include "sunreef/stations/SRGoalTypes.h"
#include "sunreef/stations/SRStation.h"
#include "sunreef/stations/SRStationCooking.h"
#include "sunreef/stations/SRStationService.h"
#include "sunreef/stations/SRUpgrades.h"

namespace KIV::Sunreef {

using Core::Telegram;
using Lanternkit::TPoint;
using Lanternkit::TWindowStyle;
using TimeManagement::TMItem;
using TimeManagement::TMStation;
namespace Nav = Core::GraphNavigation;
namespace TM = TimeManagement;

SREmployee::SREmployee() = default;
SREmployee::~SREmployee() = default;

SRLevel* SREmployee::GetSRLevel() const {
  return level_ && level_->Is<SRLevel>() ? static_cast<SRLevel*>(level_) : nullptr;
}

void SREmployee::InitUpgradeFromTable(const TWindowStyle& style) {
  TMEmployee::InitUpgradeFromTable(style);
  TM::TMUpgradeTag* tag = GetUpgradeTag();
  // Applied only when SRUpgrades::LoadedLevel returns something other than -1; the table's
  // upgradeLevel defaults to -1.
  int k = SRUpgrades::LoadedLevel(GetSRLevel(), *tag, TM::ReadInt(style, "upgradeLevel", -1));
  if (k != -1) SetUpgradeLevel(k);
  std::string image = style.GetString("image", "");
  // The table's image only fills in when no picture is set yet.
  if (!picture_ && !image.empty()) SetPicture(image);
  cursor_ = style.GetString("cursor", "");
  ChangeState<SREmployeeStateSuspended>();
  tag->SetVisible(false);
  if (!shadow_) {
    shadow_ = new Core::Bitmap();
    shadow_->SetImage(kShadowImage);
    shadow_->SetPosition(2, -2);
    // Created only once, so a second table read does not stack shadows.
    AddChildAt(shadow_, 0);  // behind the picture
  }
  TPoint panicAt{static_cast<float>(style.GetNumber("panicOffsetX", 0)), static_cast<float>(style.GetNumber("panicOffsetY", 0))};
  // The emitter needs the clock, so without one no particles are attached and panic walks show
  // none.
  if (!panicParticles_ && clock_)
    panicParticles_ = AttachEmitter(*this, style.GetString("panicParticles", ""), panicAt, clock_);
}

void SREmployee::ApplyUpgrade(const TWindowStyle& table) {
  SetSpeed(static_cast<float>(table.GetNumber("speed", GetSpeed())));
  // A negative maxItems is clamped to 0, and the default keeps the current hand count.
  int maxItems = std::max(0, TM::ReadInt(table, "maxItems", GetMaxItems()));
  // Hands taken away give up what they held.
  while (GetMaxItems() > maxItems) {
    // Shrinking from 3 hands to 1 runs this twice, each time removing and deleting any item in the
    // last hand before dropping that slot.
    if (TMItem* item = GetItem(GetMaxItems() - 1)) {
      RemoveItem(item);
      delete item;
    }
    slots_.pop_back();
    items_.pop_back();
  }
  while (GetMaxItems() < maxItems) {
    slots_.push_back(kSlotEmpty);
    items_.push_back(nullptr);
  }
}

void SREmployee::SetPicture(const std::string& name) {
  static const std::string kAnimated = ".xml";
  std::string texture = name;
  // Only a name longer than ".xml" is stripped, so "idle.xml" becomes "idle" while ".xml" stays as
  // it is.
  if (texture.size() > kAnimated.size() && texture.compare(texture.size() - kAnimated.size(), kAnimated.size(), kAnimated) == 0)
    texture.resize(texture.size() - kAnimated.size());
  SetImage(texture);
  // Replays the animation already chosen so a new picture keeps moving the same way.
  if (!animation_.empty()) TMEmployee::PlayAnimation(animation_);
}

// --- commands ---

bool SREmployee::HandleMessage(const Telegram& telegram) {
  auto* station = Object::FindAs<TMStation>(telegram.sender);
  switch (telegram.message) {
    case MSG_COMMAND_SERVICE_STATION:
    case MSG_COMMAND_GARBAGE_CAN:
      // A message whose sender is not a station is still handled but adds no command.
      if (station) AddCommand(*station);
      return true;
    case MSG_COMMAND_ITEM_STATION:
    case MSG_COMMAND_COMBINATION_STATION:
      if (auto* producer = Object::FindAs<SRProductionStation>(telegram.sender)) {
        AddCommand(*producer);
        // The hand is reserved and the item earmarked now, so no other command claims them before
        // collection.
        ReserveItemSlot();
        EarmarkPendingItem(producer->GetItemType());
      }
      return true;
    case MSG_COMMAND_COOKING_STATION:
      if (auto* cooking = Object::FindAs<SRStationCooking>(telegram.sender)) {
        AddCommand(*cooking);
        // A command for a dish (not for setting the stand up) needs a hand and the dish made for it.
        if (!cooking->NeedsSetup()) {
          ReserveItemSlot();
          EarmarkPendingItem(cooking->GetItemType());
        }
      }
      return true;
    default:
      return TMEmployee::HandleMessage(telegram);
  }
}

// --- pictures ---

void SREmployee::PlaceTray(TPoint at) {
  if (itemContainer_) itemContainer_->SetPosition(at);
}

void SREmployee::PlayAnimation(const std::string& name) {
  // While animationLocked_ is set, requests are ignored and animation_ is not updated.
  if (animationLocked_) return;
  animation_ = name;
  TMEmployee::PlayAnimation(name);
  // The tray sits at x 35 for Idle_Tray and at -40 for every other animation; walks with a tray
  // move it afterwards.
  PlaceTray({name == "Idle_Tray" ? 35.0f : -40.0f, -86.0f});
  SetPictureScaleX(1);
}

void SREmployee::UpdateWalkAnimation() {
  bool tray = CountItems() > 0;
  auto walk = [this, tray](const char* name, float scale, TPoint trayAt) {
    PlayAnimation(tray ? std::string(name) + "_Tray" : std::string(name));
    SetPictureScaleX(scale);  // the side pictures face left
    if (tray) PlaceTray(trayAt);
  };
  switch (GetFacing()) {
    case Nav::kFacingLeft:
      walk("Side", 1, {-40, -82});
      break;
    case Nav::kFacingRight:
      // Facing right reuses the side pictures mirrored by scale -1, with the tray moved to x 28.
      walk("Side", -1, {28, -82});
      break;
    case Nav::kFacingUp:
      walk("Up", 1, {-40, -86});
      break;
    case Nav::kFacingDown:
      walk("Down", 1, {35, -86});
      break;
    default:
      break;
  }
}

void SREmployee::PlayIdle() { PlayAnimation(CountItems() > 0 ? "Idle_Tray" : "Idle"); }
void SREmployee::PlayWorking() { PlayAnimation(CountItems() > 0 ? "Working_Tray" : "Working"); }

bool SREmployee::HandleMouseMove(TPoint point) {
  if (cursor_.empty()) return false;
  bool over = PictureHit(point);
  if (over != hovered_) {
    hovered_ = over;
    // Enter and leave messages go out only when the hover state changes, not on every move.
    SendToSelf(over ? MSG_EMPLOYEE_POINTER_ENTER : MSG_EMPLOYEE_POINTER_LEAVE);
  }
  return over;
}

// --- panic ---

void SREmployee::StartPanic(float speedBonus) {
  SetSpeed(GetSpeed() + speedBonus);
  // Bonuses add up: 20 then 10 raises the speed by 30, and EndPanic takes all 30 back.
  panicSpeedApplied_ += speedBonus;
  panic_ = speedBonus > 0;
}

void SREmployee::EndPanic() {
  SetSpeed(GetSpeed() - panicSpeedApplied_);
  panicSpeedApplied_ = 0;
  panic_ = false;
  StopPanic();
}

void SREmployee::StartPanicWalk() {
  // Plays only while a positive bonus is active and an emitter exists.
  if (panic_ && panicParticles_) panicParticles_->Play(-1);
}

void SREmployee::StopPanic() {
  if (panicParticles_) panicParticles_->Stop();
}

// --- idle hint ---

void SREmployee::ResetIdle() {
  idleTime_ = 0;
  // Restarts the measurement so that TrackIdle counts only time after this call.
  idleStamp_ = Now();
}

void SREmployee::TrackIdle() {
  int now = Now();
  idleTime_ += now - idleStamp_;
  idleStamp_ = now;
  SRLevel* level = GetSRLevel();
  // The hint is shown once the sum exceeds kIdleHintMs and the level allows it; a hint already
  // shown is not shown again.
  if (idleTime_ > kIdleHintMs && level && level->IdleHintAllowed() && !level->IsIdleHintShown()) level->ShowIdleHint(true);
}

void SREmployee::HideIdleHint() {
  if (SRLevel* level = GetSRLevel(); level && level->IsIdleHintShown()) level->ShowIdleHint(false);
}

// --- upgrades ---

void SREmployee::SetUpgradeLevel(int k) {
  TM::TMUpgradeTag& tag = *GetUpgradeTag();
  // SetLevel returns the price paid, or a negative value when no level was set; the callback
  // applies the level's picture and table.
  int pricePaid = SRUpgrades::SetLevel(tag, GetScriptTypeName(), k, [this, &tag](const TWindowStyle& entry) {
    if (!tag.GetLevelData().image.empty()) SetPicture(tag.GetLevelData().image);
    ApplyUpgrade(entry);
  });
  if (pricePaid < 0) return;
  SRUpgrades::StoreLevel(GetSRLevel(), tag);
  Core::Game* game = Core::Game::Current();
  // The bought message is sent only while the level is the game's top state.
  if (level_ && game && game->GetTopState().get() == level_)
    SendTo(GetId(), TM::MSG_UPGRADE_LEVEL_BOUGHT, Core::TelegramPayload::Integer(pricePaid));
}

bool SREmployee::HasNextUpgrade() const {
  return GetUpgradeTag() && SRUpgrades::HasNextLevel(*GetUpgradeTag(), GetScriptTypeName());
}

void SREmployee::RequestUpgrade(int money) {
  SRLevel* level = GetSRLevel();
  if (!level || !HasNextUpgrade()) return;
  SRUpgrades::RequestUpgrade(*level, GetId(), *GetUpgradeTag(), money, false);
}

void SREmployee::BuyNextUpgrade(int money) {
  // Money below the next level's cost buys nothing.
  if (!HasNextUpgrade() || money < GetUpgradeTag()->GetCost()) return;
  SetUpgradeLevel(GetUpgradeTag()->GetLevel() + 1);
}

void SREmployee::ShowUpgradePreview() {
  if (!HasNextUpgrade()) return;
  if (SRLevel* level = GetSRLevel()) level->ShowUpgradePreview(GetUpgradeTag());
}

void SREmployee::HideUpgradePreview() {
  if (SRLevel* level = GetSRLevel()) level->ShowUpgradePreview(nullptr);
}

void SREmployee::PlayUpgradeEffects(int pricePaid) {
  if (!level_) return;
  for (const char* effect : SRStation::kUpgradeEffects)
    SpawnEffect(GetParent(), effect, GetPosition() + TPoint{0, 50}, &level_->GetClock());
  int newLevel = GetUpgradeLevel();
  TM::TMGoal* goal = level_->FindGoal(SRGoalTypes::kStaffUpgrade);
  // The goal advances when it asks for any level (-1) or exactly the new one, so a goal for level
  // 3 ignores an upgrade to level 2.
  if (goal && (goal->condition == -1 || goal->condition == newLevel)) level_->AdvanceGoals(SRGoalTypes::kStaffUpgrade, newLevel);
  SendTo(level_->GetId(), MSG_STAFF_UPGRADE_BOUGHT, Core::TelegramPayload::Integer(pricePaid));
}

// --- items ---

bool SREmployee::EarmarkPendingItem(const std::string& itemType) {
  // An item is free when it is not yet marked used and has the requested type.
  auto unearmarked = [&itemType](TMItem* item) { return !item->IsUsed() && item->GetScriptTypeName() == itemType; };
  for (TMItem* item : PendingItems(*this)) {
    if (!unearmarked(item)) continue;
    item->MarkUsed();
    return true;
  }
  // The station made it for the first employee; the one given the command takes it over.
  if (!level_) return false;
  for (TM::TMEmployee* other : level_->GetEmployees()) {
    if (other == this) continue;
    for (TMItem* item : PendingItems(*other)) {
      if (!unearmarked(item)) continue;
      // Moves ownership of the pending item from the other employee to this one, marked used.
      std::unique_ptr<TMItem> taken = other->TakePendingItem(item);
      taken->MarkUsed();
      AddPendingItem(std::move(taken));
      return true;
    }
  }
  return false;
}

bool SREmployee::CollectPendingItem(const std::string& itemType) {
  for (TMItem* item : PendingItems(*this)) {
    // Only the first used item of this type is tried; if adding it fails, no other is tried.
    if (!item->IsUsed() || item->GetScriptTypeName() != itemType) continue;
    if (AddItem(item)) return true;
    break;
  }
  Lanternkit::LogPrintf("Employee %s: no %s came to collect", GetScriptTypeName().c_str(), itemType.c_str());
  // A failed collection gives back the hand reserved for it.
  ReleaseReservedSlot();
  return false;
}

void SREmployee::ReleaseReservedSlot() {
  // Frees only the first reserved slot, one reservation per command.
  for (int& slot : slots_) {
    if (slot != kSlotReserved) continue;
    slot = kSlotEmpty;
    return;
  }
}

TMItem* SREmployee::HeldItemFor(const SRStationService& chair, const TM::TMService& order) const {
  for (TMItem* item : HeldItems(*this))
    if (item->IsReservedFor(chair.GetId()) && order.AcceptsItem(item->GetScriptTypeName())) return item;
  return nullptr;
}

// --- shared ---

void SREmployee::NotifyTutorial(int event) const {
  if (SRLevel* level = GetSRLevel()) level->TutorialTrigger(event);
}

void SREmployee::PlaySound(const std::string& name) {
  // The sound handler is created on the first sound.
  if (!sound_) sound_ = std::make_unique<Core::SoundHandler>();
  sound_->Play(name);
}

void SREmployee::SendTo(Object::Id receiver, int message, Core::TelegramPayload payload, int delayMs) const {
  // Without a level the message is dropped.
  if (level_) level_->Send(delayMs, GetId(), receiver, message, payload);
}

}  // namespace KIV::Sunreef
