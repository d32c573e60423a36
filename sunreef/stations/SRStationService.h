// A place a guest occupies while staff serve it: the club chairs and the sun chairs of the pool and
// the beach. A click on an occupied chair sends an employee who can fulfil the guest's order (one
// that needs no item, or one whose item the employee carries or will collect); when the guest
// leaves, the chair may get dirty and wait for an employee to clean it, or clean itself.
#pragma once

#include <utility>
#include <vector>

#include "sunreef/guests/SRServiceTerms.h"
#include "sunreef/stations/SRStation.h"

namespace KIV::TimeManagement {
class TMCustomer;
class TMItem;
class TMService;
}  // namespace KIV::TimeManagement

namespace KIV::Sunreef {

class SRStationService : public SRStation, public SRServiceTerms {
  KIV_OBJECT_TYPE(SRStationService, SRStation)

 public:
  static constexpr int kDefaultCleanupTimeMs = 1500;
  static constexpr int kAutoCleanTimeMs = 1000;
  static constexpr const char* kCleanEffect = "level/core/club/particles/pfx_core_club_chair_clean.lua";
  static constexpr const char* kCleanupSound = "audio/FX/sr_nightclub_deliver_cleanup.ogg";

  // The station keys, then "canGetDirty"; waits suspended for play.
  void InitFromTable(const Lanternkit::TWindowStyle& style) override;
  // The framework's values, then "consumeTimeMultiplier", "deliveryTimeMultiplier", "cleanupTime"
  // and "autoClean".
  void ApplyUpgrade(const Lanternkit::TWindowStyle& table) override;
  int UpgradeGoalType() const override;

  // Not while dirty.
  bool IsAvailable() const override;
  // Dirty (and not cleaning itself), or some seated guest has an open order the employee can
  // fulfil with an item it carries reserved for this chair (or with no item).
  bool CanBeServedBy(const TimeManagement::TMEmployee& employee) const override;
  // Room for a command, and the chair is dirty or some employee can fulfil an open order with an
  // item reserved here or not reserved at all (the click then reserves it).
  bool CanAcceptCommand() const override;

  // Dirty only when the chair can get dirty; a self-cleaning chair then starts cleaning itself.
  void SetDirty(bool dirty);
  bool IsDirty() const { return dirty_; }
  bool CanGetDirty() const { return canGetDirty_; }
  bool IsAutoClean() const { return autoClean_; }
  float GetConsumeTimeMultiplier() const override { return consumeTimeMultiplier_; }
  float GetDeliveryTimeMultiplier() const { return deliveryTimeMultiplier_; }
  int GetCleanupTime() const { return cleanupTime_; }

  // --- serving ---
  // The seated guests whose order no employee has taken yet, in arrival order.
  std::vector<std::pair<TimeManagement::TMCustomer*, TimeManagement::TMService*>> OpenOrders() const;
  // The employee can fulfil the order: it needs no item, or the employee carries an item the order
  // accepts that is reserved for this chair (or, when `orUnreserved`, reserved for nobody).
  bool CanFulfil(const TimeManagement::TMEmployee& employee, const TimeManagement::TMService& order,
                 bool orUnreserved) const;
  // The first employee (registration order) who could fulfil an open order with items it carries
  // reserved here or unreserved: the one whose items a click reserves. Null when none.
  TimeManagement::TMEmployee* ItemHolder() const;
  // Reserves for this chair one item of the employee per open order that needs one (an item
  // already reserved here counts), so other chairs keep what they need.
  void ReserveItemsFor(TimeManagement::TMEmployee& employee);
  // The first seated guest with an open order the employee can fulfil becomes the one it serves;
  // the order is taken. Null when there is none.
  TimeManagement::TMCustomer* PickGuestToServe(TimeManagement::TMEmployee& employee);
  // The guest this employee is to serve here, when it still waits here for an untouched order.
  TimeManagement::TMCustomer* GetServedGuest(const TimeManagement::TMEmployee& employee) const;
  void ForgetServedGuest(const TimeManagement::TMEmployee& employee);
  // The employee reached the chair to serve: answers 1008, serving another guest when its own has
  // gone, or turns it away when nobody here can be served.
  void ServeArrivedEmployee(TimeManagement::TMEmployee& employee);
  // Puts the arrived guest on the chair and tells it to wait (1007).
  void SeatGuest(Object::Id guest);
  // Tells the first guest of the chairs' queue that a place is free (1013), when this chair is.
  void WakeQueue();

  // A dragged object (a guest) is over the chair: their bounds overlap, the chair's shrunk by 15 on
  // the left and right and 20 at the top and bottom.
  bool AcceptsDrop(Core::DisplayObject& dragged);
  // Any child (the picture, a seated guest) under the point.
  bool HitsPointer(Lanternkit::TPoint point) override;

 private:
  bool canGetDirty_ = false;
  bool dirty_ = false;
  bool autoClean_ = false;
  float consumeTimeMultiplier_ = 1.0f;
  float deliveryTimeMultiplier_ = 1.0f;
  int cleanupTime_ = kDefaultCleanupTimeMs;
  // Employee and the guest it is to serve here (by id; a guest that is gone is skipped).
  std::vector<std::pair<Object::Id, Object::Id>> servedGuests_;
};

}  // namespace KIV::Sunreef
