// Named ease functions ("Sine::easeOut"): the one signature every interpolation in the game goes through.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace KIV::Core::Tweening {

// Named float parameters of an ease ("overshootAmount", "sinWavePeriod", ...).
using EaseParams = std::map<std::string, float>;

// t = elapsed time, b = start value, c = change, d = duration (same unit as t);
// params may be null when the caller has none.
using EaseFunction = float (*)(float t, float b, float c, float d, const EaseParams* params);

// Process-wide map from name to ease, filled with the standard eases before main runs.
class EaseRegistry {
 public:
  static EaseRegistry& Instance();

  void Register(const std::string& name, EaseFunction function);
  // Null when the name is not registered.
  EaseFunction Find(const std::string& name) const;
  // Names in registration order.
  const std::vector<std::string>& Names() const { return names_; }

 private:
  EaseRegistry() = default;
  std::map<std::string, EaseFunction> functions_;
  std::vector<std::string> names_;
};

// b + c * t / d; the ease used when a name is unknown.
float LinearEase(float t, float b, float c, float d, const EaseParams* params);

}  // namespace KIV::Core::Tweening
