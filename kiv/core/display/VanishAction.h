// The end action of a fade-out: the object is hidden and its alpha set back to 1.
#pragma once

#include "kiv/core/animation/Animator.h"
#include "kiv/core/display/DisplayObject.h"
#include "kiv/core/base/Handle.h"

namespace KIV::Core {

class DisplayObject::VanishAction : public Tweening::Animator::Action {
 public:
  explicit VanishAction(DisplayObject* object) : object_(object) {}
  void Run(Tweening::Animator& animator) override;
  DisplayObject* GetObject() const { return object_.Get(); }

 private:
  Handle<DisplayObject> object_;
};

}  // namespace KIV::Core
