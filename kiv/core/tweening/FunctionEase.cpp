/*
 * Binds a tween to the registry ease named "family::method", falling back to LinearEase, and hands
 * its stored parameters to each evaluation.
 */
#include "kiv/core/tweening/FunctionEase.h"

namespace KIV::Core::Tweening {

FunctionEase::FunctionEase(const std::string& functionName, const std::string& easingMethod, EaseParams params)
    : params_(std::move(params)) {
  SetFunction(functionName, easingMethod);
}

void FunctionEase::SetFunction(const std::string& functionName, const std::string& easingMethod) {
  EaseFunction found = EaseRegistry::Instance().Find(functionName + "::" + easingMethod);
  function_ = found ? found : LinearEase;
}

float FunctionEase::Evaluate(float t, float b, float c, float d) const {
  // An empty parameter map goes to the ease as null, which EaseFunction allows when the caller has
  // none.
  return function_(t, b, c, d, params_.empty() ? nullptr : &params_);
}

}  // namespace KIV::Core::Tweening
