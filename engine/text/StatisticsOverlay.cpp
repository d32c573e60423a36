#include "engine/text/StatisticsOverlay.h"

#include <memory>

#include "engine/core/Renderer.h"
#include "engine/text/FontCache.h"
#include "engine/text/TextGraphic.h"

namespace Lanternkit {

void InstallStatisticsOverlay(TRenderer& renderer) {
  // White on a thin black outline, so the figures read on any background.
  auto text = std::make_shared<TTextGraphic>("", 400, 100, 0, kBuiltinFontFace, 14, TColor{1, 1, 1, 1});
  renderer.SetOverlayDrawer([text](TRenderer& target, const std::string& markup) {
    text->SetText("<outline color='000000' size='1'>" + markup);
    text->DrawOnScreen(target, TTextDrawParams{{4, 4}});
  });
}

}  // namespace Lanternkit
