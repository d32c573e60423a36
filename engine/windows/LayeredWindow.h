// TLayeredWindow: a window whose children belong to numbered layers. Children added after
// SelectLayer(n) go to layer n; only the selected layer (and children on every layer) is visible.
#pragma once

#include <map>

#include "engine/windows/Window.h"

namespace Lanternkit {

class TLayeredWindow : public TWindow {
 public:
  const char* GetClassName() const override { return "TLayeredWindow"; }
  bool IsKindOf(const char* type) const override;

  void AddChild(TWindow* child, bool activate) override;
  void RemoveChild(TWindow* child) override;

  // kAllLayers shows every layer and puts new children on all of them.
  void SelectLayer(int layer);
  int SelectedLayer() const { return layer_; }
  int LayerOf(const TWindow* child) const;

 private:
  void ShowSelected();

  int layer_ = kAllLayers;
  std::map<THandleId, int> layerOfChild_;  // child id -> layer
};

}  // namespace Lanternkit
