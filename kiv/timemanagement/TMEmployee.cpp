/*
 * Implements a member of staff. Reading its table registers it with the level and assigns its
 * code. Commands are kept as station ids and looked up through Object::FindAs on each use, so a
 * station that is gone is skipped when popped and shows as null in GetCommands. Items made for the
 * employee wait hidden in a deque it owns until AddItem moves them into its carried slots.
 */
#include "kiv/timemanagement/TMEmployee.h"

#include <algorithm>

#include "engine/script/WindowStyle.h"
#include "kiv/timemanagement/TMHash.h"
#include "kiv/timemanagement/TMItem.h"
#include "kiv/timemanagement/TMLevel.h"
#include "kiv/timemanagement/TMMessages.h"
#include "kiv/timemanagement/TMStation.h"
#include "kiv/timemanagement/TMTableReading.h"
#include "kiv/timemanagement/TMUpgradeTag.h"

namespace KIV::TimeManagement {

TMEmployee::TMEmployee() = default;

// The state machine's states are dropped first; the level then forgets the employee and removes
// every command marker listed under its id.
TMEmployee::~TMEmployee() {
  machine_.DropStates();
  if (level_) level_->UnregisterEmployee(this);
}

void TMEmployee::Init(const Lanternkit::TWindowStyle& style) {
  TMCharacter::Init(style);
  InitUpgradeFromTable(style);
}

void TMEmployee::InitFromTable(const Lanternkit::TWindowStyle& style) {
  TMCharacter::InitFromTable(style);
  SetHomePoint(GetPosition());
  if (level_) level_->RegisterEmployee(this);
  // The default code is the number of registered employees, counting this one. For example, the
  // third employee to register gets 3 when "code" is absent. RegisterEmployee ignores a repeat, so
  // the count only grows on the first registration. Without a level the code is 1.
  int registered = level_ ? static_cast<int>(level_->GetEmployees().size()) : 1;
  code_ = ReadInt(style, "code", registered);
  pendingItems_.clear();
}

void TMEmployee::InitUpgradeFromTable(const Lanternkit::TWindowStyle& style) {
  // The badge is created only once; later calls re-read its style and hide it again.
  if (!upgradeTag_) {
    upgradeTag_ = new TMUpgradeTag(this, ReadInt(style, "upgradeID", -1), ReadInt(style, "maxUpgradeLevel", -1));
    AddChild(upgradeTag_, false);
  }
  upgradeTag_->ReadStyle(style);
  upgradeTag_->SetVisible(false);
}

int TMEmployee::GetUpgradeLevel() const { return upgradeTag_ ? upgradeTag_->GetLevel() : -1; }

bool TMEmployee::AddItem(TMItem* item) {
  // When the character refuses the item, it stays pending and hidden.
  if (!TMCharacter::AddItem(item)) return false;
  for (auto it = pendingItems_.begin(); it != pendingItems_.end(); ++it) {
    if (it->get() == item) {
      // The pointer is released before the erase so that erasing the entry does not delete the
      // item.
      it->release();  // now a child of the item container
      pendingItems_.erase(it);
      break;
    }
  }
  item->SetVisible(true);
  return true;
}

// --- commands ---

size_t TMEmployee::InsertionIndex(const std::vector<TMStation*>& stations, const TMStation& station,
                                  int currentPriority) {
  // A repeat lands right after the station's first occurrence: found at index 2, it returns 3.
  auto first = std::find(stations.begin(), stations.end(), &station);
  if (first != stations.end()) return static_cast<size_t>(first - stations.begin()) + 1;
  int priority = station.GetCommandPriority();
  // Below priority 2, the command goes to the end.
  if (priority < 2) return stations.size();
  // The walk starts with the current command's priority, so a run can begin before index 0. It
  // returns the first index where the previous entry has the new priority and this entry does not.
  // For example, with current priority 3 and priorities [3,3,1], a priority-3 command returns 2.
  // With current 0 and [1,3,1], it also returns 2. A null entry counts as priority 0. When no run
  // ends, the command goes at the end.
  int previous = currentPriority;
  for (size_t i = 0; i < stations.size(); ++i) {
    int here = stations[i] ? stations[i]->GetCommandPriority() : 0;
    if (previous == priority && here != priority) return i;
    previous = here;
  }
  return stations.size();
}

int TMEmployee::CurrentCommandPriority() const {
  TMStation* current = GetCurrentCommand();
  return current ? current->GetCommandPriority() : 0;
}

void TMEmployee::AddCommand(TMStation& station) {
  std::vector<TMStation*> stations = GetCommands();
  size_t index = InsertionIndex(stations, station, CurrentCommandPriority());
  // GetCommands has one entry per id, so the index is at most commands_.size(); the min keeps the
  // insert in range.
  commands_.insert(commands_.begin() + static_cast<std::ptrdiff_t>(std::min(index, commands_.size())), station.GetId());
  if (level_) level_->Send(0, GetId(), station.GetId(), MSG_COMMAND_ADDED);
}

TMStation* TMEmployee::PopNextCommand() {
  // The current command is cleared first, so an empty list yields null. Ids of stations that are
  // gone are discarded, not kept.
  currentCommand_ = 0;
  while (!commands_.empty()) {
    Object::Id next = commands_.front();
    commands_.erase(commands_.begin());
    if (Object::FindAs<TMStation>(next)) {
      currentCommand_ = next;
      break;
    }
  }
  return GetCurrentCommand();
}

TMStation* TMEmployee::GetCurrentCommand() const { return Object::FindAs<TMStation>(currentCommand_); }

std::vector<TMStation*> TMEmployee::GetCommands() const {
  std::vector<TMStation*> out;
  out.reserve(commands_.size());
  // A station that is gone keeps its place as null, so the indexes match the markers' order.
  for (Object::Id id : commands_) out.push_back(Object::FindAs<TMStation>(id));
  return out;
}

bool TMEmployee::HasCommand(const TMStation& station) const {
  return std::find(commands_.begin(), commands_.end(), station.GetId()) != commands_.end();
}

// --- items ---

void TMEmployee::AddPendingItem(std::unique_ptr<TMItem> item) {
  // A null item is ignored. The item stays hidden until AddItem shows it.
  if (!item) return;
  item->SetVisible(false);
  pendingItems_.push_back(std::move(item));
}

std::unique_ptr<TMItem> TMEmployee::TakePendingItem(const std::string& itemTypeName) {
  // The oldest pending item of that type wins, and ownership passes to the caller.
  for (auto it = pendingItems_.begin(); it != pendingItems_.end(); ++it) {
    if ((*it)->GetScriptTypeName() != itemTypeName) continue;
    std::unique_ptr<TMItem> item = std::move(*it);
    pendingItems_.erase(it);
    return item;
  }
  return nullptr;
}

std::unique_ptr<TMItem> TMEmployee::TakePendingItem(const TMItem* item) {
  for (auto it = pendingItems_.begin(); it != pendingItems_.end(); ++it) {
    if (it->get() != item) continue;
    std::unique_ptr<TMItem> taken = std::move(*it);
    pendingItems_.erase(it);
    return taken;
  }
  return nullptr;
}

std::unique_ptr<TMItem> TMEmployee::TakeAnyPendingItem() {
  if (pendingItems_.empty()) return nullptr;
  // Takes the oldest pending item.
  std::unique_ptr<TMItem> item = std::move(pendingItems_.front());
  pendingItems_.pop_front();
  return item;
}

bool TMEmployee::HasPendingItem(const std::string& itemTypeName) const {
  return std::any_of(pendingItems_.begin(), pendingItems_.end(),
                     [&itemTypeName](const auto& item) { return item->GetScriptTypeName() == itemTypeName; });
}

bool TMEmployee::HasUnreservedItem() const {
  // Every slot up to GetMaxItems is checked; an empty slot returns null and is passed over.
  for (int i = 0; i < GetMaxItems(); ++i) {
    if (TMItem* item = GetItem(i); item && !item->IsReserved()) return true;
  }
  return false;
}

void TMEmployee::DiscardUnreservedItems() {
  int discarded = 0;
  for (int i = 0; i < GetMaxItems(); ++i) {
    TMItem* item = GetItem(i);
    if (!item || item->IsReserved()) continue;
    // The item is taken off the character before it is deleted.
    RemoveItem(item);
    delete item;
    ++discarded;
  }
  // The level is told only when something went, with kDiscardCost times the count: 3 items send
  // 30.
  if (discarded > 0 && level_)
    level_->Send(0, GetId(), level_->GetId(), MSG_ITEMS_THROWN_AWAY,
                 Core::TelegramPayload::Integer(kDiscardCost * discarded));
}

void TMEmployee::CancelCommands() {
  commands_.clear();
  for (int i = 0; i < GetMaxItems(); ++i) {
    // Held items are kept, but their earmarks are released.
    if (TMItem* item = GetItem(i)) item->Release();
  }
  // Clearing the deque destroys the pending items it owns.
  pendingItems_.clear();
  for (int& slot : slots_) {
    if (slot == kSlotReserved) slot = kSlotEmpty;
  }
  SendToSelf(MSG_COMMANDS_CANCELLED);
}

void TMEmployee::HashInto(TMHash& hash) const {
  TMCharacter::HashInto(hash);
  // Only the command count, whether a current command is set and the pending count go in; ids are
  // not hashed.
  hash.Add(static_cast<int>(commands_.size()));
  hash.Add(currentCommand_ != 0);
  hash.Add(static_cast<int>(pendingItems_.size()));
}

}  // namespace KIV::TimeManagement
