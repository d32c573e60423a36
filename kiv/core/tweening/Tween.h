// Tweens: the objects keyframe tables use to choose how a property moves between two keys.
#pragma once

namespace KIV::Core::Tweening {

class Tween {
 public:
  virtual ~Tween();
  // The set of properties the tween applies to (bits interpreted by the keyframe animator).
  virtual int GetTarget() const { return target; }
  virtual void SetTarget(int value) { target = value; }
  // The value after t of d time units, moving from b by c.
  virtual float Evaluate(float t, float b, float c, float d) const = 0;

 protected:
  int target = 0;
};

}  // namespace KIV::Core::Tweening
