// Hooks the sound loader into asset maps: ".ogg" and ".spx" names become TSounds, held in memory (an
// asset list loads short effects ahead of play) in the group the text after "?" names ("group=N"),
// else the default group. Called once at engine start.
#pragma once

namespace Lanternkit {

void RegisterSoundAssetLoader();

}  // namespace Lanternkit
