// The credits: a list of texts ("credits") shown one after another in the child "creditText". The
// first appears one second after the screen opens; every "NextCredit" (usually a frame action at the
// end of the text's animation) shows the next one, from the first again after the last.
#pragma once

#include <string>
#include <vector>

#include "kiv/core/shell/BaseGameState.h"

namespace KIV::Sunreef::States {

class StateCredits : public KIV::Core::BaseGameState {
  KIV_OBJECT_TYPE(StateCredits, KIV::Core::BaseGameState)

 public:
  static constexpr int kFirstCreditDelayMs = 1000;
  // More entries than this are not read (a credits list is a page of names, not a book).
  static constexpr int kMaxCredits = 256;

  StateCredits();
  ~StateCredits() override;

  // Reads the state keys and "credits" (a list of strings; other entries are skipped).
  void Init(const Lanternkit::TWindowStyle& style) override;
  void Enter(Object* owner) override;
  void Execute(Object* owner) override;

  // Writes the next credit into "creditText", shows it and plays its animation from the start.
  void NextCredit();

  const std::vector<std::string>& GetCredits() const { return credits_; }
  // The index of the credit the next NextCredit shows.
  size_t GetNextIndex() const { return next_; }

 private:
  void RestartAnimationOf(KIV::Core::DisplayObject& text);

  std::vector<std::string> credits_;
  size_t next_ = 0;
  bool firstPending_ = false;
};

}  // namespace KIV::Sunreef::States
