// Building keyframe timelines in code for the animator tests.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "kiv/core/animation/Animator.h"
#include "kiv/core/tweening/FunctionEase.h"
#include "kiv/core/tweening/SimpleEase.h"

namespace DisplayTest {

using namespace KIV::Core::Tweening;

// A key at `frame` setting the given (channel, value) pairs.
inline Keyframe Key(int frame, std::initializer_list<std::pair<int, float>> values = {}) {
  Keyframe key(frame);
  for (auto [channel, value] : values) key.SetValue(channel, value);
  return key;
}

inline Keyframe&& WithEase(Keyframe&& key, const char* family, const char* method, int target = kChannelAll) {
  auto ease = std::make_unique<FunctionEase>(family, method);
  ease->SetTarget(target);
  key.tweens.push_back(std::move(ease));
  return std::move(key);
}

inline Keyframe&& Linear(Keyframe&& key, int target = kChannelAll) {
  return WithEase(std::move(key), "Linear", "easeIn", target);
}

template <class... Keys>
KeyframeTimeline Timeline(Keys&&... keys) {
  std::vector<Keyframe> list;
  (list.push_back(std::forward<Keys>(keys)), ...);
  return KeyframeTimeline(std::move(list));
}

// An action that counts its runs and can do more.
class CountingAction : public Animator::Action {
 public:
  explicit CountingAction(int* runs, std::function<void(Animator&)> extra = {}) : runs_(runs), extra_(std::move(extra)) {}
  void Run(Animator& animator) override {
    ++*runs_;
    if (extra_) extra_(animator);
  }

 private:
  int* runs_;
  std::function<void(Animator&)> extra_;
};

}  // namespace DisplayTest
