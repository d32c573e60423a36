// A tween that uses a named ease from the registry, with optional parameters.
#pragma once

#include <string>

#include "kiv/core/tweening/EaseRegistry.h"
#include "kiv/core/tweening/Tween.h"

namespace KIV::Core::Tweening {

class FunctionEase : public Tween {
 public:
  // Linear until a function is chosen.
  FunctionEase() = default;
  // Uses functionName + "::" + easingMethod ("Sine" + "easeOut"); an unknown name stays linear.
  FunctionEase(const std::string& functionName, const std::string& easingMethod, EaseParams params = {});

  void SetFunction(const std::string& functionName, const std::string& easingMethod);
  void SetParams(EaseParams params) { params_ = std::move(params); }
  const EaseParams& GetParams() const { return params_; }
  EaseFunction GetFunction() const { return function_; }

  float Evaluate(float t, float b, float c, float d) const override;

 private:
  EaseFunction function_ = LinearEase;
  EaseParams params_;
};

}  // namespace KIV::Core::Tweening
