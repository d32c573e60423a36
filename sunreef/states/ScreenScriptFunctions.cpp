#include "sunreef/states/ScreenScriptFunctions.h"

#include <memory>
#include <string>

#include "engine/script/Script.h"
#include "kiv/core/shell/Game.h"
#include "kiv/core/widgets/WidgetSound.h"
#include "sunreef/states/StateComic.h"
#include "sunreef/states/StateCredits.h"
#include "sunreef/states/StateLevelSelector.h"
#include "sunreef/states/StateMainMenu.h"

namespace KIV::Sunreef::States {

namespace {

// The top-most screen of type T, or null.
template <class T>
T* TopMost() {
  KIV::Core::Game* game = KIV::Core::Game::Current();
  if (!game) return nullptr;
  for (size_t depth = game->ScreenCount(); depth-- > 0;) {
    KIV::Core::BaseGameState* state = game->ScreenAt(depth);
    if (state && state->Is<T>()) return static_cast<T*>(state);
  }
  return nullptr;
}

// Script numbers that serve as indexes: whole, small, else -1 (which every map function refuses).
int Index(double value) { return value == static_cast<int>(value) && value >= -1 && value < 1e6 ? static_cast<int>(value) : -1; }

void RegisterMapFunctions(Lanternkit::TScript& script) {
  using Map = StateLevelSelector;
  script.RegisterFunction("SelectLevel", [](double area, double index, double number, Lanternkit::TString folder) {
    if (Map* map = TopMost<Map>()) map->SelectLevel(Index(area), Index(index), Index(number), folder);
  });
  script.RegisterFunction("OpenScenary", [](double area, double index) {
    if (Map* map = TopMost<Map>()) map->OpenScenary(Index(area), Index(index));
  });
  script.RegisterFunction("CloseScenary", [] {
    if (Map* map = TopMost<Map>()) map->CloseScenary();
  });
  script.RegisterFunction("StopDialogAnimation", [] {
    if (Map* map = TopMost<Map>()) map->StopDialogAnimation();
  });
  script.RegisterFunction("OnDialogAnimationFinished", [] {
    if (Map* map = TopMost<Map>()) map->OnDialogAnimationFinished();
  });
  script.RegisterFunction("OpenAreaStyleSelector", [](double area, double index) {
    if (Map* map = TopMost<Map>()) map->OpenAreaStyleSelector(Index(area), Index(index));
  });
  script.RegisterFunction("SelectAreaStyle", [](double area, double index, double style) {
    if (Map* map = TopMost<Map>()) map->SelectAreaStyle(Index(area), Index(index), Index(style));
  });
  script.RegisterFunction("OnAreaClicked", [](double area, double index) {
    if (Map* map = TopMost<Map>()) map->OnAreaClicked(Index(area), Index(index));
  });
  script.RegisterFunction("LookAtArea", [](double area) {
    if (Map* map = TopMost<Map>()) map->LookAtArea(Index(area));
  });
  // The math library is open from the start; opening it again changes nothing.
  script.RegisterFunction("registerMath", [&script] { script.OpenMathLibrary(); });
}

void RegisterComicFunctions(Lanternkit::TScript& script) {
  script.RegisterFunction("NextPage", [] {
    if (StateComic* comic = TopMost<StateComic>()) comic->NextPage();
  });
  script.RegisterFunction("PreviousPage", [] {
    if (StateComic* comic = TopMost<StateComic>()) comic->PreviousPage();
  });
  script.RegisterFunction("SkipComic", [] {
    if (StateComic* comic = TopMost<StateComic>()) comic->SkipComic();
  });
  script.RegisterFunction("OnAnimationFinished", [] {
    if (StateComic* comic = TopMost<StateComic>()) comic->OnAnimationFinished();
  });
}

}  // namespace

void RegisterScreenScriptFunctions(KIV::Core::Game& game) {
  Lanternkit::TScript* script = game.Script();
  if (!script) return;
  script->RegisterFunction("SetWelcomeName", [] {
    if (StateMainMenu* menu = TopMost<StateMainMenu>()) menu->SetWelcomeName();
  });
  RegisterMapFunctions(*script);
  RegisterComicFunctions(*script);
  script->RegisterFunction("NextCredit", [] {
    if (StateCredits* credits = TopMost<StateCredits>()) credits->NextCredit();
  });
  // One player for all calls: a new sound ends the one before, so a dragged slider never piles
  // samples up. It lives as long as the function (the script host goes before the sound service).
  auto player = std::make_shared<KIV::Core::WidgetSound>();
  script->RegisterFunction("PlaySoundEffect", [player](Lanternkit::TString name) { player->Play(name); });
}

}  // namespace KIV::Sunreef::States
