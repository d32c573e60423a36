// The guests of the three areas: the same visit as every resort guest, plus the activities of their
// area (SRActivityStates.h) and the way their drifting activities take a direction.
#pragma once

#include <string>

#include "sunreef/guests/SRCustomer.h"

namespace KIV::Sunreef {

// Night-club guests: conga, square dance, tango. Small direction components are made four times
// larger, so a drift never crawls along an axis.
class SRCustomerClub : public SRCustomer {
  KIV_OBJECT_TYPE(SRCustomerClub, SRCustomer)
 public:
  int GetArea() const override;
  void SetActivityDirection(Lanternkit::TPoint direction) override;
  Lanternkit::TPoint GetActivityDirection() const override { return activityDirection_; }
};

// Beach guests: fishing, water biking, windsurfing (directions as the club's).
class SRCustomerBeach : public SRCustomer {
  KIV_OBJECT_TYPE(SRCustomerBeach, SRCustomer)
 public:
  int GetArea() const override;
  void SetActivityDirection(Lanternkit::TPoint direction) override;
  Lanternkit::TPoint GetActivityDirection() const override { return activityDirection_; }
};

// Pool guests: volleyball, sailing, swimming. A small sideways component becomes a whole step
// either way (right when there is none).
class SRCustomerPool : public SRCustomer {
  KIV_OBJECT_TYPE(SRCustomerPool, SRCustomer)
 public:
  // The guest's keys, then "poolService".
  void InitFromTable(const Lanternkit::TWindowStyle& style) override;
  int GetArea() const override;
  void SetActivityDirection(Lanternkit::TPoint direction) override;
  Lanternkit::TPoint GetActivityDirection() const override { return activityDirection_; }
  const std::string& GetPoolService() const { return poolService_; }

 private:
  std::string poolService_;
};

}  // namespace KIV::Sunreef
