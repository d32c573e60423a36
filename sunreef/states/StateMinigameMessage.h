// The instruction screen over a mini-game. Its script calls "PopOnNextUpdate" (usually from its OK
// button); on its next frame the screen closes itself and, when a mini-game lies below, play starts.
#pragma once

#include "kiv/core/shell/BaseGameState.h"

namespace KIV::Sunreef::States {

class StateMinigameMessage : public KIV::Core::BaseGameState {
  KIV_OBJECT_TYPE(StateMinigameMessage, KIV::Core::BaseGameState)

 public:
  ~StateMinigameMessage() override;
  void Enter(Object* owner) override;
  void Execute(Object* owner) override;
  void Exit(Object* owner) override;

  void PopOnNextUpdate() { popPending_ = true; }
  bool IsPopPending() const { return popPending_; }

 private:
  bool popPending_ = false;
  bool closed_ = false;
};

}  // namespace KIV::Sunreef::States
