// A row of guest icons with a label beside each (the level's list of who is coming): scripts create
// it as "CustomerCounter" with "textFont", "spacing", "width", "iconWidth", "iconOffset" and "items"
// (each an icon texture and a label). It only lays the row out.
#pragma once

#include "kiv/core/display/DisplayObjectContainer.h"

namespace KIV::Sunreef {

class SRCustomerCounter : public Core::DisplayObjectContainer {
  KIV_OBJECT_TYPE(SRCustomerCounter, DisplayObjectContainer)

 public:
  void Init(const Lanternkit::TWindowStyle& style) override;
};

}  // namespace KIV::Sunreef
