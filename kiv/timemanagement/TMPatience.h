// The patience shown above a guest: a value from 0 (none left) to 1 (full) and whether a bonus
// (a patience boost) is running. How it is drawn is the game's.
#pragma once

#include "kiv/core/display/DisplayObjectContainer.h"

namespace KIV::TimeManagement {

class TMPatience : public Core::DisplayObjectContainer {
  KIV_OBJECT_TYPE(TMPatience, DisplayObjectContainer)

 public:
  // Clamped to [0, 1].
  void SetValue(float value);
  float GetValue() const { return value_; }
  void SetBoosted(bool boosted);
  bool IsBoosted() const { return boosted_; }

 protected:
  // Called after every change.
  virtual void Show() {}

 private:
  float value_ = 1;
  bool boosted_ = false;
};

}  // namespace KIV::TimeManagement
