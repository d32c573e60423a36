/*
 * The common screen state. It reads its settings from a window style and forwards drawing and
 * input to its stage. It ties its pausable clock to the machine's enter, exit, pause and resume
 * calls and to transitions. When music follows the stack, entering pushes or swaps the state's
 * music and a pop removes it. Exiting a dialog posts a message to the window manager.
 */
#include "kiv/core/shell/BaseGameState.h"

#include "engine/core/Log.h"
#include "engine/script/WindowStyle.h"
#include "engine/windows/WindowManager.h"
#include "kiv/core/display/DisplayTypeRegistry.h"
#include "kiv/core/shell/Game.h"
#include "kiv/core/display/Stage.h"
#include "kiv/core/shell/Transition.h"
#include "kiv/core/tweening/LuaTweenTable.h"

namespace KIV::Core {

using Lanternkit::TLuaTable;

namespace {

// The engine message that tells the main script a dialog state was left.
constexpr int kDialogClosedMessage = 1001;

// The type is looked up among the display types; an unknown one logs and gives no description.
// Parameters stay empty and realTime stays true.
std::unique_ptr<TransitionDescription> ReadTransition(const TLuaTable& table) {
  std::string type = table.GetString("type", "");
  DisplayCreateFunction create = DisplayTypeRegistry::Instance().Find(type);
  if (!create) {
    Lanternkit::LogPrintf("State transition: unknown transition type '%s'", type.c_str());
    return nullptr;
  }
  auto description = std::make_unique<TransitionDescription>();
  description->create = create;
  description->duration = table.GetFloat("duration", 0);
  if (std::unique_ptr<TLuaTable> tween{table.GetTable("tween")}) {
    Tweening::LuaTweenTable reader(*tween);
    // An optional "tween" table becomes the shared ease, read as a FunctionEase.
    description->ease = std::shared_ptr<Tweening::Tween>(Tweening::ReadTween("FunctionEase", reader));
  }
  return description;
}

}  // namespace

BaseGameState::BaseGameState() : stage_(std::make_unique<Stage>(this)) {}

BaseGameState::~BaseGameState() = default;

void BaseGameState::Init(const Lanternkit::TWindowStyle& style) {
  name_ = style.GetString("name", "");
  musicName_ = style.GetString("sound", "");
  // An absent "dialog" keeps the current value, while an absent "name" or "sound" becomes empty.
  isDialog_ = style.GetBool("dialog", isDialog_);
  // Only a present "transition" table replaces the description; an unknown type in it leaves none.
  if (std::unique_ptr<TLuaTable> transition{style.GetTable("transition")}) transition_ = ReadTransition(*transition);
}

void BaseGameState::ApplyAspectScale() {
  Game* game = Game::Current();
  float factor = game ? game->GetHorizontalScale() : 1.0f;
  // Only the horizontal scale changes; the vertical one is kept.
  stage_->SetScale(factor, stage_->GetScale().y);
}

void BaseGameState::Enter(Object*) {
  ApplyAspectScale();
  // Reset and then started, so the state's time counts from zero on each entry.
  clock_.Reset();
  clock_.Start();
  Game* game = Game::Current();
  if (musicFollowsStack_ && game) {
    // A pushed state puts its music over the old one; a state that replaces the top swaps it.
    if (GetTransitionReason() == kReasonPushed) game->Music().PushSound(musicName_);
    if (GetTransitionReason() == kReasonChanged) game->Music().SwapSound(musicName_);
  }
}

void BaseGameState::Execute(Object*) {
  // Telegrams due by this state's clock go out before the tasks run and the stage updates.
  dispatcher_.DeliverDue();
  tasks_.Run(0);
  stage_->Update();
}

void BaseGameState::Exit(Object*) {
  Game* game = Game::Current();
  // Only a pop takes the music off, matching the push in Enter.
  if (musicFollowsStack_ && GetTransitionReason() == kReasonPopped && game) game->Music().PopSound();
  clock_.Pause();
  if (isDialog_) {
    // A dialog's exit posts kDialogClosedMessage, but only when a window manager exists.
    if (Lanternkit::TWindowManager* manager = Lanternkit::TWindowManager::Current())
      manager->PostMessage(kDialogClosedMessage, "");
  }
}

bool BaseGameState::OnTelegram(Object* owner, const Telegram& telegram) { return State::OnTelegram(owner, telegram); }

void BaseGameState::Pause(Object*) { clock_.Pause(); }
void BaseGameState::Resume(Object*) { clock_.Start(); }
// The clock stands still while a transition plays, so timed telegrams and tasks wait for it to
// finish.
void BaseGameState::OnTransitionStarted() { clock_.Pause(); }
void BaseGameState::OnTransitionFinished() { clock_.Start(); }

void BaseGameState::Draw(Game&) { stage_->Draw(IdentityDrawSpec()); }

bool BaseGameState::OnMouseRelease(Game&, Lanternkit::TPoint point) { return stage_->OnMouseRelease(point); }
bool BaseGameState::OnMousePress(Game&, Lanternkit::TPoint point) { return stage_->OnMousePress(point); }
bool BaseGameState::OnMouseMove(Game&, Lanternkit::TPoint point) { return stage_->OnMouseMove(point); }
// Not forwarded to the stage: always unhandled here.
bool BaseGameState::OnNotify(Game&) { return false; }
bool BaseGameState::OnMouseOther(Game&, Lanternkit::TPoint point) { return stage_->OnMouseOther(point); }
bool BaseGameState::OnKeyPress(Game&, int key, int flags) { return stage_->OnKeyPress(key, flags); }
bool BaseGameState::OnKeyRelease(Game&, int key) { return stage_->OnKeyRelease(key); }
bool BaseGameState::OnCharacter(Game&, int code) { return stage_->OnCharacter(code); }

void BaseGameState::OnFullScreenChanged(bool) { ApplyAspectScale(); }
void BaseGameState::OnActivate() { stage_->OnActivate(); }
void BaseGameState::OnDeactivate() { stage_->OnDeactivate(); }

}  // namespace KIV::Core
