// The statistics overlay (frame rate, sprites, memory) drawn at the top left of every frame while it
// is switched on.
#pragma once

namespace Lanternkit {

class TRenderer;

// Makes the renderer draw its overlay text with the built-in font.
void InstallStatisticsOverlay(TRenderer& renderer);

}  // namespace Lanternkit
