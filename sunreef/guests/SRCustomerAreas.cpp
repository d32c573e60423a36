/*
 * Gives each area guest its area number from SRLevel and shapes a drifting activity's direction
 * before keeping it in activityDirection_, which the base guest declares and flips.
 */
#include "sunreef/guests/SRCustomerAreas.h"

#include <cmath>

#include "engine/script/WindowStyle.h"
#include "sunreef/level/SRLevel.h"

namespace KIV::Sunreef {

namespace {

// Only components strictly under 0.4 in size are scaled: (0.1, -0.9) becomes (0.4, -0.9), and
// (0.3, 0.2) becomes (1.2, 0.8). A zero component stays zero.
Lanternkit::TPoint Quadrupled(Lanternkit::TPoint direction) {
  if (std::fabs(direction.x) < 0.4f) direction.x *= 4;
  if (std::fabs(direction.y) < 0.4f) direction.y *= 4;
  return direction;
}

}  // namespace

int SRCustomerClub::GetArea() const { return SRLevel::kClub; }
void SRCustomerClub::SetActivityDirection(Lanternkit::TPoint direction) { activityDirection_ = Quadrupled(direction); }

int SRCustomerBeach::GetArea() const { return SRLevel::kBeach; }
void SRCustomerBeach::SetActivityDirection(Lanternkit::TPoint direction) { activityDirection_ = Quadrupled(direction); }

void SRCustomerPool::InitFromTable(const Lanternkit::TWindowStyle& style) {
  SRCustomer::InitFromTable(style);
  poolService_ = style.GetString("poolService", "");
}

int SRCustomerPool::GetArea() const { return SRLevel::kPool; }

void SRCustomerPool::SetActivityDirection(Lanternkit::TPoint direction) {
  // (0.2, 0.5) becomes (1, 0.5) and (-0.3, 0.5) becomes (-1, 0.5); y is kept as given.
  if (std::fabs(direction.x) < 0.4f) direction.x = direction.x < 0 ? -1.0f : 1.0f;
  activityDirection_ = direction;
}

}  // namespace KIV::Sunreef
