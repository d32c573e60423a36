// The waiting line in front of the chairs of one type ("Queue", named after the chairs' type): a
// guest that reaches it takes the first free place and is told so (1025); when a guest leaves, the
// line closes up and every guest still in it is told to move (1026).
#pragma once

#include "kiv/timemanagement/TMStationQueue.h"

namespace KIV::Sunreef {

class SRStationQueue : public TimeManagement::TMStationQueue {
  KIV_OBJECT_TYPE(SRStationQueue, TMStationQueue)

 public:
  // 1003 and 1012 here; everything else goes to the machine.
  bool HandleMessage(const Core::Telegram& telegram) override;
};

}  // namespace KIV::Sunreef
