#include "sunreef/stations/SRStationQueue.h"

#include <vector>

#include "kiv/core/agents/Telegram.h"
#include "kiv/timemanagement/TMLevel.h"
#include "sunreef/SRMessages.h"

namespace KIV::Sunreef {

bool SRStationQueue::HandleMessage(const Core::Telegram& telegram) {
  switch (telegram.message) {
    case MSG_GUEST_AT_STATION:
      Arrive(telegram.sender);
      if (level_) level_->Send(0, GetId(), telegram.sender, MSG_JOIN_QUEUE);
      return true;
    case MSG_GUEST_LEAVES_STATION: {
      RemoveIncoming(telegram.sender);
      Leave(telegram.sender);
      // Each guest may leave the line while it is told; the copy keeps the walk safe.
      std::vector<Object::Id> waiting = GetPresent();
      for (Object::Id guest : waiting)
        if (level_ && IsPresent(guest)) level_->Send(0, GetId(), guest, MSG_QUEUE_ADVANCE);
      return true;
    }
    default:
      return TMStationQueue::HandleMessage(telegram);
  }
}

}  // namespace KIV::Sunreef
