// The goal types that stations and staff advance: the one each kind advances when a level of it is
// bought, and the game's tables from item and station type names to goal types.
#pragma once

#include <string>

namespace KIV::Sunreef::SRGoalTypes {

inline constexpr int kStaffUpgrade = 9;
inline constexpr int kServiceUpgrade = 11;
inline constexpr int kItemUpgrade = 12;
inline constexpr int kDecoUpgrade = 12;
inline constexpr int kDropAreaUpgrade = 13;
inline constexpr int kPanicUpgrade = 13;
inline constexpr int kRentUpgrade = 48;
inline constexpr int kCombinationUpgrade = 71;
inline constexpr int kCookingUpgrade = 72;

// The goal type of an item or a station type name, or -1. The game's tables name some types without
// their area ("SuntanItem" for "PoolSuntanItem" and "BeachSuntanItem"), so a name that is not in a
// table is looked up again without its area prefix.
int OfItem(const std::string& itemType);
int OfStation(const std::string& stationType);

}  // namespace KIV::Sunreef::SRGoalTypes
