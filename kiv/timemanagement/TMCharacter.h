// Everybody who walks in a level: a display container with an animated picture, a state machine, a
// walking speed, graph walking through a DestinationManager, straight walks, a facing that chooses
// the walking animation, and hand slots for carried items. Guests and staff derive from it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "kiv/core/agents/StateMachine.h"
#include "kiv/core/display/DisplayObjectContainer.h"
#include "kiv/core/graphnavigation/DestinationManager.h"

namespace Lanternkit {
class TClock;
}

namespace KIV::Core {
class Bitmap;
}

namespace KIV::TimeManagement {

class TMHash;
class TMItem;
class TMLevel;

class TMCharacter : public Core::DisplayObjectContainer {
  KIV_OBJECT_TYPE(TMCharacter, DisplayObjectContainer)

 public:
  enum SlotState : int { kSlotEmpty = 0, kSlotReserved = 2, kSlotHolding = 4 };

  TMCharacter();
  ~TMCharacter() override;

  // The display keys, then InitFromTable.
  void Init(const Lanternkit::TWindowStyle& style) override;
  // "speed", "maxItems", "itemOffset", "itemPoint", "gender", "baseLine", "image".
  virtual void InitFromTable(const Lanternkit::TWindowStyle& style);

  bool HandleMessage(const Core::Telegram& telegram) override;
  // Children, the state machine, then the time stamp the next movement step measures from.
  void Update() override;

  // --- walking ---
  // Starts a walk to the point, along the level's graph or in a straight line.
  void WalkTo(Lanternkit::TPoint point, bool useGraph);
  // One frame of the current walk, for the time since the last update.
  void UpdateMovement();
  virtual void OnArrived();
  bool HasArrived() const { return arrived_; }
  Lanternkit::TPoint GetWalkTarget() const { return walkTarget_; }
  int GetFacing() const { return facing_; }
  Lanternkit::TPoint GetDirection() const { return direction_; }
  void SetSpeed(float speed);
  float GetSpeed() const { return speed_; }

  // --- picture ---
  // Replaces the picture from an image or animation name, at (0, -baseLine), on the level clock.
  void SetImage(const std::string& name);
  const std::string& GetImageName() const { return imageName_; }
  virtual void SetPictureScaleX(float scale);
  virtual void PlayAnimation(const std::string& name);
  using DisplayObjectContainer::PlayAnimation;
  // The walking animation of the current facing.
  virtual void UpdateWalkAnimation();
  Core::Bitmap* GetPicture() const { return picture_; }
  // The picture is under the point (screen pixels).
  bool PictureHit(Lanternkit::TPoint point);
  virtual void SetClock(Lanternkit::TClock* clock);
  Lanternkit::TClock* GetClock() const { return clock_; }

  // --- carried items ---
  // The item goes into the first reserved slot, else the first empty one; false (nothing changes)
  // when neither is left.
  virtual bool AddItem(TMItem* item);
  bool HasFreeSlot() const;
  // The first empty slot becomes reserved for an item on its way; false when none is empty.
  bool ReserveItemSlot();
  // The item leaves its slot and the character's hands (the caller takes it).
  bool RemoveItem(TMItem* item);
  int CountItems() const;
  TMItem* GetItem(int slot) const;
  int GetMaxItems() const { return static_cast<int>(slots_.size()); }
  int GetSlotState(int slot) const;
  Core::DisplayObjectContainer* GetItemContainer() const { return itemContainer_; }

  int GetGender() const { return gender_; }
  bool IsScripted() const { return scripted_; }
  // A scripted character (a tutorial's guest) keeps its patience.
  void SetScripted(bool scripted) { scripted_ = scripted; }
  bool IsPressed() const { return pressed_; }
  int GetLastUpdateTime() const { return lastUpdateTime_; }
  TMLevel* GetLevel() const { return level_; }
  Core::StateMachine& GetMachine() { return machine_; }
  const char* StateName() const;
  template <class S>
  void ChangeState() {
    machine_.ChangeState(Core::StateRegistry::Shared<S>());
  }
  template <class S>
  bool IsInState() const {
    return machine_.IsInState<S>();
  }

  virtual void HashInto(TMHash& hash) const;

 protected:
  bool HandleMousePress(Lanternkit::TPoint point) override;
  bool HandleMouseRelease(Lanternkit::TPoint point) override;
  void SendToSelf(int message, int delayMs = 0);
  int Now() const;
  void PlaceItem(TMItem* item, int slot);

  // What the graph walk moves: the character.
  class Walker : public Core::GraphNavigation::DestinationManager::Walker {
   public:
    explicit Walker(TMCharacter& character) : character_(character) {}
    Lanternkit::TPoint GetPosition() const override { return character_.GetPosition(); }
    void SetPosition(const Lanternkit::TPoint& position) override { character_.SetPosition(position); }

   private:
    TMCharacter& character_;
  };

  TMLevel* level_ = nullptr;
  Core::StateMachine machine_{this};
  Walker walker_{*this};
  Core::GraphNavigation::DestinationManager destination_{&walker_, {20, 20}};
  Lanternkit::TClock* clock_ = nullptr;
  int lastUpdateTime_ = 0;
  float speed_ = 20;
  Lanternkit::TPoint walkTarget_;
  bool useGraph_ = false;
  Lanternkit::TPoint direction_;
  int facing_ = 0;
  bool arrived_ = false;
  std::vector<TMItem*> items_;  // per slot; held items are children of the item container
  std::vector<int> slots_;
  Core::DisplayObjectContainer* itemContainer_ = nullptr;  // a child
  Lanternkit::TPoint itemOffset_;
  Lanternkit::TPoint itemPoint_;
  int gender_ = 0;
  float baseLine_ = 57;
  Core::Bitmap* picture_ = nullptr;  // a child
  std::string imageName_;
  bool scripted_ = false;
  bool pressed_ = false;

 private:
  friend class TMCharacterWalkHook;
  void ChangeFacing(int facing);
};

}  // namespace KIV::TimeManagement
