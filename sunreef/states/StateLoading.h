// The loading screen: loads the asset list "assetScript" into a new list of the game's asset-list
// stack, one entry per frame, shows the share loaded as the width of the bar "loadBar", and then
// replaces itself with the screen "nextState".
#pragma once

#include <memory>
#include <string>

#include "kiv/core/shell/AssetLists.h"
#include "kiv/core/shell/BaseGameState.h"

namespace KIV::Sunreef::States {

class StateLoading : public KIV::Core::BaseGameState {
  KIV_OBJECT_TYPE(StateLoading, KIV::Core::BaseGameState)

 public:
  StateLoading();
  ~StateLoading() override;

  void Init(const Lanternkit::TWindowStyle& style) override;
  void Enter(Object* owner) override;
  void Execute(Object* owner) override;

  // The bar's visible width for `loaded` of `total` entries on a bar `width` pixels wide (the whole
  // bar for an empty list).
  static int BarWidth(size_t loaded, size_t total, int width);
  const KIV::Core::AssetListLoader* GetLoader() const { return loader_.get(); }

 private:
  void ShowProgress();

  std::string nextState_;
  std::string assetScript_;
  std::shared_ptr<Lanternkit::TAssetMap> map_;
  std::unique_ptr<KIV::Core::AssetListLoader> loader_;
  bool swapped_ = false;
};

}  // namespace KIV::Sunreef::States
