/*
 * Plays a looping list of credit lines in the stage child "creditText". Init reads the list, Enter
 * hides the text, and Execute shows the first line once the state clock passes the delay. Each
 * later NextCredit writes the following line and replays the animation of the movie clip that
 * holds it; next_ is the only cursor and wraps to 0.
 */
#include "sunreef/states/StateCredits.h"

#include <memory>

#include "engine/script/LuaValue.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/display/MovieClip.h"
#include "kiv/core/display/Stage.h"
#include "kiv/core/widgets/Text.h"

namespace KIV::Sunreef::States {

using KIV::Core::DisplayObject;
using KIV::Core::MovieClip;

StateCredits::StateCredits() = default;
StateCredits::~StateCredits() = default;

void StateCredits::Init(const Lanternkit::TWindowStyle& style) {
  BaseGameState::Init(style);
  std::unique_ptr<Lanternkit::TLuaTable> list{style.GetTable("credits")};
  if (!list) return;
  credits_.clear();
  // Lua lists start at 1, and reading stops at the list's end or after kMaxCredits entries,
  // whichever comes first.
  for (int i = 1; i <= list->Length() && i <= kMaxCredits; ++i)
    if (list->FieldType(i) == LUA_TSTRING) credits_.push_back(list->GetString(i));
  next_ = 0;
}

void StateCredits::Enter(Object* owner) {
  BaseGameState::Enter(owner);
  // Nothing shows before the first credit is due.
  if (DisplayObject* text = GetStage().FindChildByName("creditText")) text->SetVisible(false);
  firstPending_ = true;
}

void StateCredits::Execute(Object* owner) {
  BaseGameState::Execute(owner);
  if (firstPending_ && GetClock().GetTime() >= kFirstCreditDelayMs) {
    firstPending_ = false;
    NextCredit();
  }
}

void StateCredits::NextCredit() {
  // Cleared here too, so a NextCredit called before the delay keeps Execute from showing a second
  // credit.
  firstPending_ = false;
  if (credits_.empty()) return;
  // Guards against Init having replaced the list with a shorter one. With three credits and next_
  // at 2, index 2 is shown and next_ wraps to 0.
  if (next_ >= credits_.size()) next_ = 0;
  const std::string& credit = credits_[next_];
  next_ = (next_ + 1) % credits_.size();
  DisplayObject* text = GetStage().FindChildByName("creditText");
  if (!text) return;
  if (text->Is<KIV::Core::Text>()) static_cast<KIV::Core::Text*>(text)->SetText(credit);
  text->SetVisible(true);
  RestartAnimationOf(*text);
}

// A text's keyframe animation belongs to the movie clip it sits in; a clip named "creditText"
// plays its own timeline.
void StateCredits::RestartAnimationOf(DisplayObject& text) {
  DisplayObject* owner = &text;
  if (!owner->Is<MovieClip>()) owner = text.GetParent();
  if (!owner || !owner->Is<MovieClip>()) return;
  auto* clip = static_cast<MovieClip*>(owner);
  clip->Restart();
  clip->Play();
}

}  // namespace KIV::Sunreef::States
