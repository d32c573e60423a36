/*
 * Keeps a map from child id to layer beside the child list and turns the selected layer into child
 * visibility.
 */
#include "engine/windows/LayeredWindow.h"

#include <cstring>

namespace Lanternkit {

bool TLayeredWindow::IsKindOf(const char* type) const {
  return (type && std::strcmp(type, "TLayeredWindow") == 0) || TWindow::IsKindOf(type);
}

// The layer is recorded only when the base class really made this window the child's parent. The
// child's visibility stays as it is until the next SelectLayer.
void TLayeredWindow::AddChild(TWindow* child, bool activate) {
  TWindow::AddChild(child, activate);
  if (child && child->Parent() == this) layerOfChild_[child->GetId()] = layer_;
}

void TLayeredWindow::RemoveChild(TWindow* child) {
  if (child) layerOfChild_.erase(child->GetId());
  TWindow::RemoveChild(child);
}

// A null or unrecorded child counts as being on every layer.
int TLayeredWindow::LayerOf(const TWindow* child) const {
  auto it = child ? layerOfChild_.find(child->GetId()) : layerOfChild_.end();
  return it == layerOfChild_.end() ? kAllLayers : it->second;
}

// Any negative layer means kAllLayers.
void TLayeredWindow::SelectLayer(int layer) {
  layer_ = layer < 0 ? kAllLayers : layer;
  ShowSelected();
}

void TLayeredWindow::ShowSelected() {
  for (TWindow* child : Children()) {
    int layer = LayerOf(child);
    child->SetVisible(layer_ == kAllLayers || layer == kAllLayers || layer == layer_);
  }
}

}  // namespace Lanternkit
