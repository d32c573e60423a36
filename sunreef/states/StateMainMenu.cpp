#include "sunreef/states/StateMainMenu.h"

#include "engine/assets/StringTable.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/display/Particles.h"
#include "kiv/core/display/Stage.h"
#include "kiv/core/widgets/Text.h"
#include "sunreef/ProfileManager.h"

namespace KIV::Sunreef::States {

using KIV::Core::Bitmap;
using KIV::Core::DisplayObject;
using KIV::Core::DisplayObjectContainer;
using KIV::Core::Particles;
using Lanternkit::TPoint;

namespace {

// Every animated picture in the subtree plays on `clock` (movie clips take their screen's clock
// by themselves when they join the stage).
void PutBitmapsOnClock(DisplayObject* object, Lanternkit::TClock* clock) {
  if (!object) return;
  if (object->Is<Bitmap>()) static_cast<Bitmap*>(object)->SetClock(clock);
  if (!object->Is<DisplayObjectContainer>()) return;
  auto* container = static_cast<DisplayObjectContainer*>(object);
  for (int i = 0; i < container->ChildCount(); ++i) PutBitmapsOnClock(container->ChildAt(i), clock);
}

}  // namespace

StateMainMenu::StateMainMenu() = default;
StateMainMenu::~StateMainMenu() = default;

std::string StateMainMenu::WelcomeText(bool hasPlayer, const std::string& name) {
  if (!hasPlayer) return {};
  // The line is markup; a name (read back from the preferences file) must not open tags of its own.
  std::string plain = name;
  std::erase_if(plain, [](char c) { return c == '<' || c == '>'; });
  return Lanternkit::TStringTable::Instance().GetString(kWelcomeLabel, {Lanternkit::TString(plain)});
}

void StateMainMenu::SetWelcomeName() {
  ProfileManager* profile = ProfileManager::Instance();
  bool hasPlayer = profile && profile->GetCurrentUser() >= 0;
  std::string text = WelcomeText(hasPlayer, hasPlayer ? profile->GetCurrentUserName() : std::string());
  DisplayObject* line = GetStage().FindChildByName("txt");
  if (line && line->Is<KIV::Core::Text>()) static_cast<KIV::Core::Text*>(line)->SetText(text);
  if (DisplayObject* group = GetStage().FindChildByName("welcome")) group->SetVisible(!text.empty());
}

void StateMainMenu::PutDecorationsOnClock() {
  for (const char* name : {"p1", "p2", "p3"}) PutBitmapsOnClock(GetStage().FindChildByName(name), &GetClock());
}

// The bubbles rise in front of the decorations and behind the title, the ribbon and the buttons
// (on top of everything when the menu has no decorations).
void StateMainMenu::MakeBubbles() {
  if (bubbles_.Get()) return;
  KIV::Core::Stage& stage = GetStage();
  int place = stage.ChildCount();
  int front = -1;
  for (const char* name : {"p1", "p2", "p3"})
    for (int i = 0; i < stage.ChildCount(); ++i)
      if (stage.ChildAt(i)->GetName() == name && i > front) front = i;
  if (front >= 0) place = front + 1;
  auto* emitter = new Particles();
  emitter->SetName("bubbles");
  if (!stage.AddChildAt(emitter, place)) {
    delete emitter;
    return;
  }
  emitter->SetClock(&GetClock());
  emitter->Load(kBubblesPath, false);  // a missing effect leaves a quiet emitter
  bubbles_ = emitter;
}

Particles* StateMainMenu::GetBubbles() const { return bubbles_.Get(); }

void StateMainMenu::Enter(Object* owner) {
  BaseGameState::Enter(owner);
  PutDecorationsOnClock();
  MakeBubbles();
  SetWelcomeName();
}

void StateMainMenu::Execute(Object* owner) {
  BaseGameState::Execute(owner);
  Particles* bubbles = bubbles_.Get();
  if (bubbles && bubbles->IsPlaying() && GetClock().GetTime() - lastMouseMoveMs_ >= kMouseRestMs) bubbles->Stop();
}

bool StateMainMenu::OnMouseMove(KIV::Core::Game& game, TPoint point) {
  bool handled = BaseGameState::OnMouseMove(game, point);
  lastMouse_ = point;
  lastMouseMoveMs_ = GetClock().GetTime();
  if (Particles* bubbles = bubbles_.Get()) {
    bubbles->SetPosition(point.x * GetStage().GetScale().x, point.y);
    if (!bubbles->IsPlaying()) bubbles->Play(-1);
  }
  return handled;
}

}  // namespace KIV::Sunreef::States
