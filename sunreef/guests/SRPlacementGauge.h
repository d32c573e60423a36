// The pulsing gauge of a guest being placed on an activity area: a value that swings between a
// minimum and a maximum at a speed per 16 ms of the level clock, bouncing at both ends. The marker
// around the guest is as large as the value, and the value at the release rates the placement.
#pragma once

#include <algorithm>
#include <cmath>

namespace KIV::Sunreef {

class SRPlacementGauge {
 public:
  // The value starts again from the previous minimum.
  void Set(double speed, double minimum, double maximum) {
    previous_ = value_ = minimum_;
    speed_ = speed;
    minimum_ = minimum;
    maximum_ = maximum;
  }
  // The time the next step measures from.
  void StartClock(int now) { lastUpdate_ = now; }
  void Step(int now) {
    int dt = now - lastUpdate_;
    lastUpdate_ = now;
    previous_ = value_;
    value_ += speed_ * 0.0625 * dt;
    if (value_ < minimum_) {
      value_ = minimum_;
      speed_ = std::fabs(speed_);
    }
    if (value_ > maximum_) {
      value_ = maximum_;
      speed_ = -std::fabs(speed_);
    }
  }
  // Where `size` lies between the bounds, from 0 to 1; a gauge without a span rates everything 1.
  double Rating(double size) const {
    if (!(maximum_ > minimum_)) return 1.0;
    double rating = (size - minimum_) / (maximum_ - minimum_);
    return std::isnan(rating) ? 0.0 : std::clamp(rating, 0.0, 1.0);
  }

  double Value() const { return value_; }
  void SetValue(double value) { value_ = value; }
  double Previous() const { return previous_; }
  double Speed() const { return speed_; }
  double Minimum() const { return minimum_; }
  double Maximum() const { return maximum_; }

 private:
  double value_ = 0;
  double previous_ = 0;
  double speed_ = 0;
  double minimum_ = 0;
  double maximum_ = 0;
  int lastUpdate_ = 0;
};

}  // namespace KIV::Sunreef
