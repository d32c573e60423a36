// Lets a DestinationManager move a display object: a character's position in its parent, which for
// the characters of a level is level coordinates. The object must outlive the walker (a character
// owns both).
#pragma once

#include "kiv/core/display/DisplayObject.h"
#include "kiv/core/graphnavigation/DestinationManager.h"

namespace KIV::Core::GraphNavigation {

class DisplayObjectWalker : public DestinationManager::Walker {
 public:
  explicit DisplayObjectWalker(DisplayObject* object) : object_(object) {}
  Lanternkit::TPoint GetPosition() const override { return object_->GetPosition(); }
  void SetPosition(const Lanternkit::TPoint& position) override { object_->SetPosition(position); }

 private:
  DisplayObject* object_;
};

}  // namespace KIV::Core::GraphNavigation
