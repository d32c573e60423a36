/*
 * Runs the loading screen: Init reads the asset-list script and the next screen's script from the
 * style, and Enter makes one loader for that list and draws the bar. Each Execute then steps the
 * loader and redraws the bar until the loader reports done. At that point it swaps to the next
 * screen exactly once, guarded by swapped_, and falls back to the level map when this screen is
 * still on top afterwards.
 */
#include "sunreef/states/StateLoading.h"

#include "engine/core/Log.h"
#include "engine/script/WindowStyle.h"
#include "kiv/core/display/Bitmap.h"
#include "kiv/core/display/Stage.h"
#include "kiv/core/shell/Game.h"
#include "sunreef/SunreefGame.h"
#include "sunreef/states/StateLevelSelector.h"

namespace KIV::Sunreef::States {

StateLoading::StateLoading() = default;
StateLoading::~StateLoading() = default;

void StateLoading::Init(const Lanternkit::TWindowStyle& style) {
  BaseGameState::Init(style);
  nextState_ = style.GetString("nextState", "");
  assetScript_ = style.GetString("assetScript", "");
}

void StateLoading::Enter(Object* owner) {
  BaseGameState::Enter(owner);
  // The stage's children are switched off on every Enter, and nothing in this screen switches them
  // back on.
  GetStage().SetEnableChildren(false);
  // Entering again keeps the loader already made, so the list is neither restarted nor pushed onto
  // the stack a second time.
  if (loader_) return;
  KIV::Core::Game* game = KIV::Core::Game::Current();
  SunreefGame* sunreef = SunreefGame::Current();
  // The lists of the screens played before are let go: what comes next loads its own.
  if (sunreef) {
    sunreef->AssetLists().Clear();
    map_ = sunreef->AssetLists().Push();
  } else {
    // Without the Sunreef game, the assets go into a map held only by this screen through map_.
    map_ = std::make_shared<Lanternkit::TAssetMap>();
  }
  loader_ = std::make_unique<KIV::Core::AssetListLoader>(*map_, assetScript_);
  loader_->Start(game ? game->Script() : nullptr);
  // The aliases are registered only after Start, and only when the game's asset-list stack exists.
  if (sunreef) sunreef->AssetLists().AddAliases(map_, loader_->Aliases());
  // The bar is drawn before the first Execute: 0 wide for a non-empty list, full width for an
  // empty one.
  ShowProgress();
}

int StateLoading::BarWidth(size_t loaded, size_t total, int width) {
  // An empty list or a finished count gives the whole bar; otherwise it scales down, e.g. 3 of 8
  // on a 200-pixel bar gives 3/8*200 = 75.
  if (total == 0 || loaded >= total) return width;
  return static_cast<int>(static_cast<double>(loaded) / static_cast<double>(total) * width);
}

void StateLoading::ShowProgress() {
  KIV::Core::DisplayObject* bar = GetStage().FindChildByName("loadBar");
  if (!bar || !bar->Is<KIV::Core::Bitmap>()) return;
  auto* bitmap = static_cast<KIV::Core::Bitmap*>(bar);
  int width = 0, height = 0;
  if (!bitmap->GetSourceImageSize(width, height)) return;
  int shown = BarWidth(loader_ ? loader_->Loaded() : 0, loader_ ? loader_->Total() : 0, width);
  // The bitmap is cropped from its left edge to the shown width at full height; a bar that is not
  // a bitmap, or has no known size, is left untouched.
  bitmap->SetSourceRect({0, 0, shown, height});
}

void StateLoading::Execute(Object* owner) {
  BaseGameState::Execute(owner);
  // Once the swap has been made, later frames run only the base Execute.
  if (swapped_ || !loader_) return;
  loader_->Step();
  ShowProgress();
  if (!loader_->IsDone()) return;
  swapped_ = true;
  KIV::Core::Game* game = KIV::Core::Game::Current();
  if (!game) return;
  game->ScriptSwapToState(nextState_);
  // A next screen that could not be built leaves this one on top: the map takes over.
  if (game->GetTopState().get() == this) {
    Lanternkit::LogPrintf("Loading: screen %s could not be opened; back to the map", nextState_.c_str());
    game->ScriptSwapToState(StateLevelSelector::kScript);
  }
}

}  // namespace KIV::Sunreef::States
