/*
 * Collects non-owning pointers to an employee's items without changing them. Held slots are taken
 * in slot order, the pending queue in queue order, and the two are joined for what the employee
 * carries.
 */
#include "sunreef/stations/SRCarriedItems.h"

#include "kiv/timemanagement/TMEmployee.h"
#include "kiv/timemanagement/TMItem.h"

namespace KIV::Sunreef {

using TimeManagement::TMItem;

std::vector<TMItem*> HeldItems(const TimeManagement::TMEmployee& employee) {
  std::vector<TMItem*> items;
  // Empty slots give null and are skipped, so slots [cup, null, towel] give [cup, towel].
  for (int slot = 0; slot < employee.GetMaxItems(); ++slot)
    if (TMItem* item = employee.GetItem(slot)) items.push_back(item);
  return items;
}

std::vector<TMItem*> PendingItems(const TimeManagement::TMEmployee& employee) {
  std::vector<TMItem*> items;
  for (const auto& item : employee.GetPendingItems()) items.push_back(item.get());
  return items;
}

std::vector<TMItem*> CarriedItems(const TimeManagement::TMEmployee& employee) {
  std::vector<TMItem*> items = HeldItems(employee);
  // Only pending items whose IsUsed() is true are added, and they come after every held item.
  for (TMItem* item : PendingItems(employee))
    if (item->IsUsed()) items.push_back(item);
  return items;
}

}  // namespace KIV::Sunreef
