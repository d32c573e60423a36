// The items an employee carries or will carry: those in its hands (slot order) and those produced
// for it and not yet collected (queue order). Stations look through them to tell what an employee
// can bring; nothing here changes them.
#pragma once

#include <string>
#include <vector>

#include "kiv/core/base/Object.h"

namespace KIV::TimeManagement {
class TMEmployee;
class TMItem;
}  // namespace KIV::TimeManagement

namespace KIV::Sunreef {

std::vector<TimeManagement::TMItem*> HeldItems(const TimeManagement::TMEmployee& employee);
std::vector<TimeManagement::TMItem*> PendingItems(const TimeManagement::TMEmployee& employee);
// Held items first, then the pending ones earmarked for this employee. A pending item nobody has
// earmarked yet waits with the first employee only until a command hands it to whoever takes it, so
// it is nobody's to promise to a guest or a combination.
std::vector<TimeManagement::TMItem*> CarriedItems(const TimeManagement::TMEmployee& employee);

}  // namespace KIV::Sunreef
