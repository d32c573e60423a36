// A screen that shows itself for "time" milliseconds on its clock (a studio card, a notice), then
// closes and tells the screen below with telegram 2004.
#pragma once

#include "kiv/core/shell/BaseGameState.h"

namespace KIV::Sunreef::States {

class StateMessage : public KIV::Core::BaseGameState {
  KIV_OBJECT_TYPE(StateMessage, KIV::Core::BaseGameState)

 public:
  StateMessage();
  ~StateMessage() override;

  void Init(const Lanternkit::TWindowStyle& style) override;
  void Execute(Object* owner) override;
  int GetTime() const { return timeMs_; }

 private:
  int timeMs_ = 0;
  bool closed_ = false;
};

}  // namespace KIV::Sunreef::States
