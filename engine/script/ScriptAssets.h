// Hooks the script loader into asset maps: ".lua" names become compiled TScriptCode, so that a screen
// can compile its scripts while its loading bar runs. Called once at engine start.
#pragma once

namespace Lanternkit {

void RegisterScriptAssetLoader();

}  // namespace Lanternkit
