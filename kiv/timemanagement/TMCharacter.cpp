/*
 * A walking level character: a display container whose first child is the picture and which also
 * holds a container for carried items. A state machine drives it through Update and HandleMessage.
 * WalkTo starts either a straight walk or a graph walk; in a graph walk the DestinationManager
 * moves the character through Walker and calls back through the two action classes on each
 * waypoint and on arrival. The facing picks the walking animation and mirrors the picture. Item
 * slots are kept in two parallel vectors: slots_ holds the state and items_ the item pointer. Time
 * comes from the level clock when there is one, otherwise from engine time.
 */
#include "kiv/timemanagement/TMCharacter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineTime.h"
#include "engine/core/Task.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/base/Handle.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/display/Stage.h"
#include "kiv/core/graphnavigation/Walking.h"
#include "kiv/timemanagement/TMHash.h"
#include "kiv/timemanagement/TMItem.h"
#include "kiv/timemanagement/TMLevel.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMTableReading.h"

namespace KIV::TimeManagement {

using Lanternkit::TPoint;
namespace Nav = Core::GraphNavigation;

namespace {

constexpr int kPictureHitAlpha = 1;

// The graph walk reached a waypoint: the character turns towards the next one.
class ReachedPointAction : public Nav::DestinationManager::Action {
 public:
  explicit ReachedPointAction(TMCharacter& character) : character_(character) {}
  void Run(Nav::DestinationManager& manager) override;

 private:
  TMCharacter& character_;
};

// The graph walk reached its destination.
class ReachedDestinationAction : public Nav::DestinationManager::Action {
 public:
  explicit ReachedDestinationAction(TMCharacter& character) : character_(character) {}
  void Run(Nav::DestinationManager&) override { character_.OnArrived(); }

 private:
  TMCharacter& character_;
};

}  // namespace

// Friend access through a small hook: the action needs the character's walking direction.
class TMCharacterWalkHook {
 public:
  static void Turn(TMCharacter& character, TPoint direction);
};

// The manager's current direction is the heading towards the next waypoint.
void ReachedPointAction::Run(Nav::DestinationManager& manager) { TMCharacterWalkHook::Turn(character_, manager.GetDirection()); }

TMCharacter::TMCharacter() {
  // The actions keep a reference to this character, which owns destination_ and so outlives it.
  destination_.SetAction(std::make_unique<ReachedDestinationAction>(*this), Nav::DestinationManager::kReachedDestination);
  destination_.SetAction(std::make_unique<ReachedPointAction>(*this), Nav::DestinationManager::kReachedPoint);
  destination_.SetCarryOver(true);
  itemContainer_ = new Core::DisplayObjectContainer();
  AddChild(itemContainer_, false);
}

// States are dropped while the character's members still exist.
TMCharacter::~TMCharacter() { machine_.DropStates(); }

void TMCharacter::Init(const Lanternkit::TWindowStyle& style) {
  DisplayObjectContainer::Init(style);
  InitFromTable(style);
}

void TMCharacter::InitFromTable(const Lanternkit::TWindowStyle& style) {
  level_ = TMLevel::Current();
  // A clock set before Init is kept; only a character with no clock takes the level's.
  if (level_ && !clock_) SetClock(&level_->GetClock());
  SetSpeed(static_cast<float>(style.GetNumber("speed", 0)));
  // A negative count becomes 0; both vectors are resized together, so they always have the same
  // length.
  int maxItems = std::max(0, ReadInt(style, "maxItems", 0));
  slots_.assign(static_cast<size_t>(maxItems), kSlotEmpty);
  items_.assign(static_cast<size_t>(maxItems), nullptr);
  itemOffset_ = ReadPoint(style, "itemOffset", {0, 0});
  itemPoint_ = ReadPoint(style, "itemPoint", {0, 0});
  itemContainer_->SetPosition(itemPoint_);
  gender_ = ReadInt(style, "gender", 0);
  // The baseline must be read before SetImage, which raises the picture by it.
  baseLine_ = static_cast<float>(style.GetNumber("baseLine", 57));
  std::string image = style.GetString("image", "");
  if (!image.empty()) SetImage(image);
}

bool TMCharacter::HandleMessage(const Core::Telegram& telegram) { return machine_.HandleMessage(telegram); }

int TMCharacter::Now() const { return clock_ ? clock_->GetTime() : Lanternkit::EngineNow(); }

void TMCharacter::SetClock(Lanternkit::TClock* clock) {
  clock_ = clock;
  // The first movement step measures from here, not from the start of the level.
  lastUpdateTime_ = Now();
  if (picture_) picture_->SetClock(clock);
}

void TMCharacter::Update() {
  const Core::Handle<TMCharacter> self(this);
  // The base update and the state machine may each destroy the character, so the handle is checked
  // after each.
  DisplayObjectContainer::Update();
  if (!self.Alive()) return;
  machine_.Update();
  if (!self.Alive()) return;
  // The stamp is taken after the state machine has run, so the next UpdateMovement measures from
  // this frame.
  lastUpdateTime_ = Now();
}

void TMCharacter::SendToSelf(int message, int delayMs) {
  // With no level the message is dropped; the character is both sender and receiver.
  if (level_) level_->Send(delayMs, GetId(), GetId(), message);
}

// --- walking ---

void TMCharacter::SetSpeed(float speed) {
  speed_ = speed;
  destination_.SetSpeed({speed, speed});
}

void TMCharacter::WalkTo(TPoint point, bool useGraph) {
  walkTarget_ = point;
  // A graph walk needs the request, a level and a graph with at least one node; otherwise the walk
  // is straight.
  useGraph_ = useGraph && level_ && level_->GetNavGraph().NodeCount() > 0;
  arrived_ = false;
  if (useGraph_) {
    destination_.GoTo(point, level_->GetNavGraph());
    direction_ = destination_.GetDirection();
  } else {
    direction_ = Nav::Normalized(point - GetPosition());
  }
  // ChangeFacing replays the animation only when the facing actually changes.
  ChangeFacing(Nav::ComputeFacing(GetPosition(), walkTarget_, direction_));
}

void TMCharacter::UpdateMovement() {
  if (arrived_) return;
  // Now 1050 and last update 1000 gives 0.05 s; zero or negative time (for example a paused clock)
  // moves nothing.
  double seconds = (Now() - lastUpdateTime_) / 1000.0;
  if (seconds <= 0) return;
  if (useGraph_) {
    // Arrival on the graph is reported by ReachedDestinationAction, not here.
    destination_.Update(seconds);
    return;
  }
  Nav::StraightStep step = Nav::StepStraight(GetPosition(), walkTarget_, direction_, speed_, seconds);
  SetPosition(step.position);
  if (step.arrived) OnArrived();
}

void TMCharacterWalkHook::Turn(TMCharacter& character, TPoint direction) {
  character.direction_ = direction;
  character.ChangeFacing(Nav::ComputeFacing(character.GetPosition(), character.walkTarget_, direction));
}

void TMCharacter::ChangeFacing(int facing) {
  if (facing == facing_) return;
  facing_ = facing;
  UpdateWalkAnimation();
}

void TMCharacter::OnArrived() {
  // Clearing the facing makes the next walk's ChangeFacing replay the animation even when the
  // direction is the same as before.
  facing_ = Nav::kFacingNone;
  arrived_ = true;
  direction_ = {0, 0};
  SetPictureScaleX(1);
}

void TMCharacter::UpdateWalkAnimation() {
  switch (facing_) {
    case Nav::kFacingLeft:
      SetPictureScaleX(1);
      PlayAnimation("Side");
      break;
    case Nav::kFacingRight:
      SetPictureScaleX(-1);
      PlayAnimation("Side");
      break;
    case Nav::kFacingUp:
      SetPictureScaleX(1);
      PlayAnimation("Up");
      break;
    case Nav::kFacingDown:
      SetPictureScaleX(1);
      PlayAnimation("Down");
      break;
    // Any other facing leaves the current animation and mirroring unchanged.
    default:
      break;
  }
}

// --- picture ---

void TMCharacter::SetImage(const std::string& name) {
  imageName_ = name;
  if (!picture_) {
    picture_ = new Core::Bitmap();
    // Inserted as the first child, ahead of the item container created in the constructor.
    AddChildAt(picture_, 0);
  }
  picture_->SetImage(name);
  // The picture is raised by baseLine_, so the character's position lies baseLine_ below the
  // picture's origin.
  picture_->SetPosition(0, -baseLine_);
  picture_->SetClock(clock_);
}

void TMCharacter::SetPictureScaleX(float scale) {
  if (!picture_) return;
  // The sign of the x axis mirrors the picture; a scale would keep the axis's direction, so a
  // mirrored picture could never turn back.
  Lanternkit::TMatrix2D& matrix = picture_->DrawSpec().matrix;
  // The current x scale magnitude is kept and only its sign is set: a = -2 with scale 1 gives 2; a
  // zero length counts as 1.
  float length = std::hypot(matrix.a, matrix.b);
  matrix.a = scale * (length > 0 ? length : 1.0f);
  // Clearing b removes any rotation or skew from the x column.
  matrix.b = 0;
}

void TMCharacter::PlayAnimation(const std::string& name) {
  if (picture_ && !name.empty()) picture_->PlayAnimation(name, 0);
}

bool TMCharacter::PictureHit(TPoint point) {
  return picture_ && picture_->IsVisible() && picture_->HitTest(point, WorldDrawSpec(), kPictureHitAlpha);
}

// --- mouse ---

bool TMCharacter::HandleMousePress(TPoint point) {
  // A press counts only over the visible picture, hit-tested in world coordinates.
  if (!PictureHit(point)) return false;
  pressed_ = true;
  // The release belongs to this character wherever it happens.
  if (Core::Stage* stage = GetStage()) stage->Capture(this);
  SendToSelf(MSG_CHARACTER_PRESSED);
  return true;
}

bool TMCharacter::HandleMouseRelease(TPoint point) {
  if (!pressed_) return false;
  pressed_ = false;
  // Releasing the capture may destroy the character, so the handle is checked before the message
  // is sent.
  const Core::Handle<TMCharacter> self(this);
  bool over = PictureHit(point);
  if (Core::Stage* stage = GetStage()) stage->Release(this);
  if (self.Alive()) SendToSelf(over ? MSG_CHARACTER_RELEASED : MSG_CHARACTER_RELEASED_ELSEWHERE);
  return true;
}

// --- items ---

void TMCharacter::PlaceItem(TMItem* item, int slot) {
  int count = GetMaxItems();
  // Slots share the x offset evenly: an offset of 30 with 3 slots puts slots 0, 1 and 2 at 0, 10
  // and 20; with a single slot the item sits at x = 0.
  float x = count > 1 ? itemOffset_.x / static_cast<float>(count) * static_cast<float>(slot) : 0.0f;
  item->SetPosition(x, itemOffset_.y);
}

bool TMCharacter::AddItem(TMItem* item) {
  if (!item) return false;
  // A reserved slot is filled first, so an item on its way lands in the slot kept for it.
  auto slot = std::find(slots_.begin(), slots_.end(), kSlotReserved);
  if (slot == slots_.end()) slot = std::find(slots_.begin(), slots_.end(), kSlotEmpty);
  if (slot == slots_.end()) return false;
  int index = static_cast<int>(slot - slots_.begin());
  *slot = kSlotHolding;
  items_[static_cast<size_t>(index)] = item;
  itemContainer_->AddChild(item, false);
  PlaceItem(item, index);
  return true;
}

// Reserved slots do not count as free.
bool TMCharacter::HasFreeSlot() const { return std::find(slots_.begin(), slots_.end(), kSlotEmpty) != slots_.end(); }

bool TMCharacter::ReserveItemSlot() {
  auto slot = std::find(slots_.begin(), slots_.end(), kSlotEmpty);
  if (slot == slots_.end()) return false;
  *slot = kSlotReserved;
  return true;
}

bool TMCharacter::RemoveItem(TMItem* item) {
  for (size_t i = 0; i < items_.size(); ++i) {
    // Only holding slots match; AddItem never stores null, so removing null always returns false.
    if (items_[i] != item || slots_[i] != kSlotHolding) continue;
    items_[i] = nullptr;
    slots_[i] = kSlotEmpty;
    itemContainer_->RemoveChild(item);
    return true;
  }
  return false;
}

int TMCharacter::CountItems() const {
  return static_cast<int>(std::count(slots_.begin(), slots_.end(), kSlotHolding));
}

TMItem* TMCharacter::GetItem(int slot) const {
  // An index out of range, or a slot that is empty or reserved, gives null.
  if (slot < 0 || slot >= GetMaxItems() || slots_[static_cast<size_t>(slot)] != kSlotHolding) return nullptr;
  return items_[static_cast<size_t>(slot)];
}

int TMCharacter::GetSlotState(int slot) const {
  // Out-of-range slots report as empty.
  return slot >= 0 && slot < GetMaxItems() ? slots_[static_cast<size_t>(slot)] : kSlotEmpty;
}

// --- state ---

const char* TMCharacter::StateName() const {
  auto state = machine_.GetCurrentState();
  return state ? state->GetTypeName() : "";
}

void TMCharacter::HashInto(TMHash& hash) const {
  // The order of the additions matters: type, state, position, facing, then each slot's state
  // followed by the item's type when that slot has an item.
  hash.Add(GetScriptTypeName());
  hash.Add(StateName());
  TPoint position = GetPosition();
  hash.Add(position.x);
  hash.Add(position.y);
  hash.Add(facing_);
  for (size_t i = 0; i < slots_.size(); ++i) {
    hash.Add(slots_[i]);
    if (items_[i]) hash.Add(items_[i]->GetScriptTypeName());
  }
}

}  // namespace KIV::TimeManagement
