// A member of staff: a character with the ordered list of stations the player has sent it to, the
// items produced for it that it still has to collect, the colour of its command markers, a home
// point where it rests, and an upgrade badge.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "kiv/timemanagement/TMCharacter.h"

namespace KIV::TimeManagement {

class TMStation;
class TMUpgradeTag;

class TMEmployee : public TMCharacter {
  KIV_OBJECT_TYPE(TMEmployee, TMCharacter)

 public:
  // What an employee charges for every item it throws away.
  static constexpr int kDiscardCost = 10;

  TMEmployee();
  ~TMEmployee() override;

  // The display and character keys, then InitFromTable and InitUpgradeFromTable.
  void Init(const Lanternkit::TWindowStyle& style) override;
  // The character keys; the home point is the position; registers with the level; "code".
  void InitFromTable(const Lanternkit::TWindowStyle& style) override;
  // "maxUpgradeLevel", "upgradeID", "upgradeButtonStyle", "upgradeButtonPos"; the badge is hidden.
  virtual void InitUpgradeFromTable(const Lanternkit::TWindowStyle& style);

  // As a character's, then the item leaves the pending items and shows.
  bool AddItem(TMItem* item) override;

  // --- commands ---
  // Repeats join the first occurrence of the station; priority 2 and above joins the first run of
  // its priority; the rest queue at the end. Tells the station (message 8).
  void AddCommand(TMStation& station);
  // The first command becomes the current one (null when there is none).
  TMStation* PopNextCommand();
  TMStation* GetCurrentCommand() const;
  void ClearCurrentCommand() { currentCommand_ = 0; }
  std::vector<TMStation*> GetCommands() const;
  bool HasCommand(const TMStation& station) const;
  int CommandCount() const { return static_cast<int>(commands_.size()); }
  // The index `AddCommand` would give a new command at the station (for the markers' order).
  static size_t InsertionIndex(const std::vector<TMStation*>& stations, const TMStation& station, int currentPriority);
  int CurrentCommandPriority() const;

  // --- items produced for the employee ---
  void AddPendingItem(std::unique_ptr<TMItem> item);
  // Hands the first pending item of that type over (the caller takes it); null when none.
  std::unique_ptr<TMItem> TakePendingItem(const std::string& itemTypeName);
  std::unique_ptr<TMItem> TakeAnyPendingItem();
  // Hands that pending item over (the caller takes it); null when it is not pending here.
  std::unique_ptr<TMItem> TakePendingItem(const TMItem* item);
  bool HasPendingItem(const std::string& itemTypeName) const;
  const std::deque<std::unique_ptr<TMItem>>& GetPendingItems() const { return pendingItems_; }
  // A held item is not earmarked for a guest.
  bool HasUnreservedItem() const;
  // Throws away every held item not earmarked for a guest; the level charges for them (1048).
  void DiscardUnreservedItems();
  // Empties the commands, releases earmarks, drops pending items and reserved slots; message 16.
  void CancelCommands();

  void SetHomePoint(Lanternkit::TPoint point) { homePoint_ = point; }
  Lanternkit::TPoint GetHomePoint() const { return homePoint_; }
  int GetCode() const { return code_; }
  TMUpgradeTag* GetUpgradeTag() const { return upgradeTag_; }
  // -1 outside the upgrade system, 0 not bought, 1 and more bought.
  int GetUpgradeLevel() const;

  void HashInto(TMHash& hash) const override;

 private:
  std::vector<Object::Id> commands_;  // stations, in order
  Object::Id currentCommand_ = 0;
  std::deque<std::unique_ptr<TMItem>> pendingItems_;
  Lanternkit::TPoint homePoint_;
  int code_ = 0;
  TMUpgradeTag* upgradeTag_ = nullptr;  // a child, once created
};

}  // namespace KIV::TimeManagement
