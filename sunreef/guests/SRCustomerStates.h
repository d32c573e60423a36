// The states of a resort guest's visit: walking to a station, queueing, picking the next service,
// waiting at a service, for its delivery, consuming, waiting on an activity area, at an event, and
// leaving; plus the waits of the rent and activity stations. The activities themselves are in
// SRActivityStates.h.
#pragma once

#include "kiv/core/agents/AgentState.h"
#include "sunreef/guests/SRCustomer.h"

namespace KIV::Sunreef {

using SRCustomerState = Core::AgentState<SRCustomer>;

// To the station of its current wish; tells the station on arrival and waits for its answer.
class SRCustomerStateWalking : public SRCustomerState {
  KIV_OBJECT_TYPE(SRCustomerStateWalking, State)
 public:
  // Registers the guest with its station and starts the walk to its place there.
  static void HeadForStation(SRCustomer& guest);

 protected:
  void OnEnter(SRCustomer& guest) override;
  void OnExecute(SRCustomer& guest) override;
  bool OnMessage(SRCustomer& guest, const Core::Telegram& telegram) override;
};

// To its place in a queue.
class SRCustomerStateWalkingQueue : public SRCustomerState {
  KIV_OBJECT_TYPE(SRCustomerStateWalkingQueue, State)
 protected:
  void OnEnter(SRCustomer& guest) override;
  void OnExecute(SRCustomer& guest) override;
  bool OnMessage(SRCustomer& guest, const Core::Telegram& telegram) override;
};

// Standing in a queue (no patience is lost there); the guest at the front takes the first station of
// its wish that becomes free.
class SRCustomerStateWaitingInQueue : public SRCustomerState {
  KIV_OBJECT_TYPE(SRCustomerStateWaitingInQueue, State)
 protected:
  void OnEnter(SRCustomer& guest) override;
  void OnExecute(SRCustomer& guest) override;
  bool OnMessage(SRCustomer& guest, const Core::Telegram& telegram) override;
};

// Chooses the station of the next wish, or leaves when none is left. A wish no station of the level
// offers costs patience, and the guest leaves when it has none left.
class SRCustomerStatePickingService : public SRCustomerState {
  KIV_OBJECT_TYPE(SRCustomerStatePickingService, State)
 protected:
  void OnEnter(SRCustomer& guest) override;
  void OnExecute(SRCustomer& guest) override;
  void OnExit(SRCustomer& guest) override;
  bool OnMessage(SRCustomer& guest, const Core::Telegram& telegram) override;
};

// Seated, waiting for staff to take the order; patience runs.
class SRCustomerStateWaitingService : public SRCustomerState {
  KIV_OBJECT_TYPE(SRCustomerStateWaitingService, State)
 protected:
  void OnEnter(SRCustomer& guest) override;
  void OnExecute(SRCustomer& guest) override;
  bool OnMessage(SRCustomer& guest, const Core::Telegram& telegram) override;
};

// The order is taken; the item is on its way. No patience is lost.
class SRCustomerStateWaitingDelivery : public SRCustomerState {
  KIV_OBJECT_TYPE(SRCustomerStateWaitingDelivery, State)
 protected:
  void OnEnter(SRCustomer& guest) override;
  bool OnMessage(SRCustomer& guest, const Core::Telegram& telegram) override;
};

// Consumes the service and pays for it.
class SRCustomerStateConsumingService : public SRCustomerState {
  KIV_OBJECT_TYPE(SRCustomerStateConsumingService, State)
 protected:
  void OnEnter(SRCustomer& guest) override;
  void OnExit(SRCustomer& guest) override;
  bool OnMessage(SRCustomer& guest, const Core::Telegram& telegram) override;
};

// In line on an activity area until the player picks it up and places it.
class SRCustomerStateWaitingDropAreaService : public SRCustomerState {
  KIV_OBJECT_TYPE(SRCustomerStateWaitingDropAreaService, State)
 protected:
  void OnEnter(SRCustomer& guest) override;
  void OnExecute(SRCustomer& guest) override;
  bool OnMessage(SRCustomer& guest, const Core::Telegram& telegram) override;
};

// At an event until it is over.
class SRCustomerStateWaitingEvent : public SRCustomerState {
  KIV_OBJECT_TYPE(SRCustomerStateWaitingEvent, State)
 protected:
  void OnEnter(SRCustomer& guest) override;
  bool OnMessage(SRCustomer& guest, const Core::Telegram& telegram) override;
};

// Walks out, pays for its hearts, sends a star per heart, and is removed at the exit.
class SRCustomerStateLeaving : public SRCustomerState {
  KIV_OBJECT_TYPE(SRCustomerStateLeaving, State)
 protected:
  void OnEnter(SRCustomer& guest) override;
  void OnExecute(SRCustomer& guest) override;
  bool OnMessage(SRCustomer& guest, const Core::Telegram& telegram) override;
};

// In line at an activity station until the player drags it onto a station that serves its next
// service (a drink bar's line dragged onto a free chair).
class SRCustomerStateWaitingActivityService : public SRCustomerState {
  KIV_OBJECT_TYPE(SRCustomerStateWaitingActivityService, State)
 public:
  // A station that can take the dragged guest where it is now, or null.
  static TimeManagement::TMStation* StationUnder(SRCustomer& guest);

 protected:
  void OnEnter(SRCustomer& guest) override;
  void OnExecute(SRCustomer& guest) override;
  void OnExit(SRCustomer& guest) override;
  bool OnMessage(SRCustomer& guest, const Core::Telegram& telegram) override;
};

// At a rent station, handing back what it rented: patience runs while it waits; the return takes the
// service's consume time, then the guest pays and goes on.
class SRCustomerStateWaitingReturn : public SRCustomerState {
  KIV_OBJECT_TYPE(SRCustomerStateWaitingReturn, State)
 protected:
  void OnEnter(SRCustomer& guest) override;
  void OnExecute(SRCustomer& guest) override;
  void OnExit(SRCustomer& guest) override;
  bool OnMessage(SRCustomer& guest, const Core::Telegram& telegram) override;
};

}  // namespace KIV::Sunreef
