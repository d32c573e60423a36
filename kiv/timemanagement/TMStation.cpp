/*
 * Implements a level station. It registers with the current level on init and unregisters in the
 * destructor. Guests are tracked by id in the incoming and present lists; assignedCount counts
 * them and is compared with capacity in IsAvailable. Mouse moves, presses and releases become
 * telegrams the station sends itself through the level, and HandleMessage passes them to its state
 * machine. One hovered station is shared by all stations through a static handle. Update and
 * HashInto expose its state to the frame loop and to the simulation hash.
 */
#include "kiv/timemanagement/TMStation.h"

#include <algorithm>

#include "engine/script/WindowStyle.h"
#include "kiv/core/base/Handle.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/timemanagement/TMCustomer.h"
#include "kiv/timemanagement/TMEmployee.h"
#include "kiv/timemanagement/TMHash.h"
#include "kiv/timemanagement/TMLevel.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMStationQueue.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "kiv/timemanagement/TMUpgradeTag.h"

namespace KIV::TimeManagement {

using Lanternkit::TPoint;
using Lanternkit::TWindowStyle;

namespace {

// A single function-local handle shared by every station; the destructor resets it when it refers
// to the dying station, so Hovered never returns it.
Core::Handle<TMStation>& HoveredStation() {
  static Core::Handle<TMStation> hovered;
  return hovered;
}

// Alpha that counts as "the picture is here" for the mouse.
constexpr int kPictureHitAlpha = 1;

// Removes only the first match; an absent id is a no-op.
void EraseId(std::vector<Core::Object::Id>& ids, Core::Object::Id id) {
  auto found = std::find(ids.begin(), ids.end(), id);
  if (found != ids.end()) ids.erase(found);
}

}  // namespace

TMStation::TMStation() = default;

// The states are cleared first, then the hover, then the level registration.
TMStation::~TMStation() {
  machine_.ClearStates();
  if (HoveredStation().Refers(this)) HoveredStation().Reset();
  if (level_) level_->UnregisterStation(this);
}

// The order matters: InitFromTable creates the image at index 0 before InitUpgradeFromTable adds
// the tag.
void TMStation::Init(const TWindowStyle& style) {
  DisplayObjectContainer::Init(style);
  InitFromTable(style);
  InitUpgradeFromTable(style);
}

void TMStation::InitFromTable(const TWindowStyle& style) {
  // The level is whichever one is current at Init; without one, sends, queue lookup and the clock
  // are all skipped.
  level_ = TMLevel::Current();
  if (level_) level_->RegisterStation(this);
  // Read into a set, so duplicate service names collapse.
  for (const std::string& name : ReadStringList(style, "service")) services_.insert(name);
  reachPoint_ = ReadPoint(style, "reachPoint", {0, 0});
  servicePoint_ = ReadPoint(style, "servicePoint", {0, 0});
  markPoint_ = ReadPoint(style, "markPoint", {0, 0});
  imageOffset_ = ReadPoint(style, "imageOffset", {0, 0});
  capacity_ = ReadInt(style, "capacity", 0);
  queued_ = style.GetBool("queued", false);
  employeeDeliverAnim_ = style.GetString("employeeDeliverAnim", "");
  commandPriority_ = ReadInt(style, "commandPriority", 0);
  maxCommands_ = ReadInt(style, "maxCommands", 0);
  // A queued station uses its own script type name as the key GetQueue looks up in the level.
  if (queued_) queueName_ = GetScriptTypeName();
  // Created once, so calling InitFromTable again keeps the same image; index 0 puts it ahead of
  // the children added later, such as the upgrade tag.
  if (!image_) {
    image_ = new Core::Bitmap();
    image_->SetPosition(imageOffset_);
    AddChildAt(image_, 0);
  }
}

void TMStation::InitUpgradeFromTable(const TWindowStyle& style) {
  // Both values default to -1 when the keys are missing.
  int maxLevel = ReadInt(style, "maxUpgradeLevel", -1);
  int upgradeId = ReadInt(style, "upgradeID", -1);
  // The tag is created once but restyled and hidden on every call.
  if (!upgradeTag_) {
    upgradeTag_ = new TMUpgradeTag(this, upgradeId, maxLevel);
    AddChild(upgradeTag_, false);
  }
  upgradeTag_->ReadStyle(style);
  upgradeTag_->SetVisible(false);
  // This resets to the style's value (default 1); ApplyUpgrade later uses the current value as its
  // default.
  patienceReductionTimeMultiplier_ =
      static_cast<float>(style.GetNumber("patienceReductionTimeMultiplier", 1.0));
}

TMStationQueue* TMStation::GetQueue() const {
  if (!queued_ || !level_) return nullptr;
  return level_->FindQueue(queueName_);
}

void TMStation::SetImage(const std::string& name) {
  if (!image_) return;
  image_->SetImage(name);
  // The clock is reattached after every image change.
  if (level_) image_->SetClock(&level_->GetClock());
}

void TMStation::PlayAnimation(const std::string& name) {
  if (image_) image_->PlayAnimation(name, 0);
}

int TMStation::GetUpgradeLevel() const { return upgradeTag_ ? upgradeTag_->GetLevel() : -1; }

void TMStation::Update() {
  // The handle is taken first because the children or a state may destroy this station; each step
  // after that checks Alive and stops.
  const Core::Handle<TMStation> self(this);
  DisplayObjectContainer::Update();
  if (!self.Alive()) return;
  machine_.Update();
  if (!self.Alive() || !level_) return;
  int now = level_->Now();
  // The window restarts once more than 500 ms have passed since it began. For a start at 1000, now
  // 1500 keeps the count and 1501 resets it to 0; IsRapidClick needs three clicks inside one
  // window.
  if (now - clickWindowStart_ > kClickWindowMs) {
    clickWindowStart_ = now;
    clickCount_ = 0;
  }
}

bool TMStation::HandleMessage(const Core::Telegram& telegram) { return machine_.HandleMessage(telegram); }

// The hovered, visible station draws a second pass at a quarter of its alpha with blend mode 2
// (alpha 0.8 gives 0.2), then restores both values.
void TMStation::Draw(const Core::TDrawSpec& parentSpec) {
  DisplayObjectContainer::Draw(parentSpec);
  if (!HoveredStation().Refers(this) || !IsVisible()) return;
  Core::TDrawSpec& own = DrawSpec();
  float alpha = own.alpha;
  int blend = own.blendMode;
  own.alpha = alpha * 0.25f;
  own.blendMode = 2;  // additive
  DisplayObjectContainer::Draw(parentSpec);
  own.alpha = alpha;
  own.blendMode = blend;
}

// --- guests ---

void TMStation::AddIncoming(Object::Id guest) {
  // There is no duplicate check, so adding a guest twice counts it twice.
  incoming_.push_back(guest);
  ++assignedCount_;
}

// Removes one entry and decrements the count, never below 0.
void TMStation::RemoveIncoming(Object::Id guest) {
  auto found = std::find(incoming_.begin(), incoming_.end(), guest);
  if (found == incoming_.end()) return;
  incoming_.erase(found);
  assignedCount_ = std::max(0, assignedCount_ - 1);
}

// Moves the guest from incoming to present without changing assignedCount, which AddIncoming
// already raised; a guest already present is not added again.
void TMStation::Arrive(Object::Id guest) {
  EraseId(incoming_, guest);
  if (!IsPresent(guest)) present_.push_back(guest);
}

// Decrements only for a guest that was present.
void TMStation::Leave(Object::Id guest) {
  auto found = std::find(present_.begin(), present_.end(), guest);
  if (found == present_.end()) return;
  present_.erase(found);
  assignedCount_ = std::max(0, assignedCount_ - 1);
}

bool TMStation::IsPresent(Object::Id guest) const {
  return std::find(present_.begin(), present_.end(), guest) != present_.end();
}

bool TMStation::IsIncoming(Object::Id guest) const {
  return std::find(incoming_.begin(), incoming_.end(), guest) != incoming_.end();
}

// Level -1 counts as bought. With capacity 2 and two guests assigned, the station is unavailable;
// the default capacity of 0 never admits a guest.
bool TMStation::IsAvailable() const { return GetUpgradeLevel() != 0 && assignedCount_ < capacity_; }

// As in IsAvailable, level -1 on either side passes.
bool TMStation::CanBeServedBy(const TMEmployee& employee) const {
  return GetUpgradeLevel() != 0 && employee.GetUpgradeLevel() != 0;
}

// --- points ---

TPoint TMStation::GetReachPoint() const { return GetPosition() + reachPoint_; }
// The guest id is not used here; overrides can give each guest its own point.
TPoint TMStation::GetServicePoint(Object::Id) const { return GetPosition() + servicePoint_; }
TPoint TMStation::GetMarkAnchor() const { return GetPosition() + markPoint_; }
TPoint TMStation::GetStaffPoint() const { return GetPosition() + TPoint{0, 12}; }

// Missing keys keep the current values, so a table without "tipBonus" leaves the earlier bonus in
// place.
void TMStation::ApplyUpgrade(const TWindowStyle& table) {
  patienceReductionTimeMultiplier_ =
      static_cast<float>(table.GetNumber("patienceReductionTimeMultiplier", patienceReductionTimeMultiplier_));
  tipBonus_ = ReadInt(table, "tipBonus", tipBonus_);
}

// --- mouse ---

TMStation* TMStation::Hovered() { return HoveredStation().Get(); }
void TMStation::ClearHovered() { HoveredStation().Reset(); }

// Nothing is sent without a level; the station is both sender and receiver.
void TMStation::SendToSelf(int message, int delayMs) {
  if (level_) level_->Send(delayMs, GetId(), GetId(), message);
}

// The image is tested first, then the upgrade tag, each only while visible, against the world draw
// spec.
bool TMStation::HitsPointer(TPoint point) {
  Core::TDrawSpec world = WorldDrawSpec();
  if (image_ && image_->IsVisible() && image_->HitTest(point, world, kPictureHitAlpha)) return true;
  return upgradeTag_ && upgradeTag_->IsVisible() && upgradeTag_->HitTest(point, world, kPictureHitAlpha);
}

// Leaving clears the hover and sends the leave telegram to this station. Entering makes it the
// hovered station and sends it an enter telegram 1 ms later, while any previously hovered station
// gets its leave telegram at once. The method returns false if the station no longer exists.
bool TMStation::HandleMouseMove(TPoint point) {
  const Core::Handle<TMStation> self(this);
  Core::Handle<TMStation>& hovered = HoveredStation();
  if (!HitsPointer(point)) {
    if (hovered.Refers(this)) {
      hovered.Reset();
      SendToSelf(MSG_STATION_POINTER_LEAVE);
    }
    return false;
  }
  if (!hovered.Refers(this)) {
    TMStation* previous = hovered.Get();
    hovered = this;
    SendToSelf(MSG_STATION_POINTER_ENTER, 1);
    if (previous && level_) level_->Send(0, previous->GetId(), previous->GetId(), MSG_STATION_POINTER_LEAVE);
  }
  return self.Alive();
}

bool TMStation::HandleMousePress(TPoint) {
  // Only the hovered station takes the press.
  if (!HoveredStation().Refers(this)) return false;
  // A station whose every guest is already consuming has nothing to order.
  int consuming = 0;
  for (Object::Id id : present_) {
    if (auto* guest = Object::FindAs<TMCustomer>(id); guest && guest->IsConsuming()) ++consuming;
  }
  // An empty station still takes the click. With two guests present and both consuming, the press
  // is refused; with one of the two consuming, it is sent.
  if (!present_.empty() && consuming == static_cast<int>(present_.size())) return false;
  SendToSelf(MSG_STATION_CLICKED);
  return true;
}

bool TMStation::HandleMouseRelease(TPoint) {
  // Only the hovered station takes the release.
  if (!HoveredStation().Refers(this)) return false;
  SendToSelf(MSG_STATION_MOUSE_RELEASED);
  return true;
}

// --- state ---

const char* TMStation::StateName() const {
  // An empty name when no state is set.
  auto state = machine_.GetCurrentState();
  return state ? state->GetTypeName() : "";
}

// The order of the Add calls feeds the hash, so reordering them changes the hash for the same
// station state.
void TMStation::HashInto(TMHash& hash) const {
  hash.Add(GetScriptTypeName());
  hash.Add(StateName());
  hash.Add(assignedCount_);
  hash.Add(static_cast<int>(incoming_.size()));
  hash.Add(static_cast<int>(present_.size()));
  hash.Add(commandCount_);
  hash.Add(GetUpgradeLevel());
}

}  // namespace KIV::TimeManagement
