// The script functions of the game's own screens: "SetWelcomeName" (main menu), the map's
// ("SelectLevel", "OpenScenary", "OnAreaClicked", ...), the comic's ("NextPage", "SkipComic", ...),
// "NextCredit" (credits) and "PlaySoundEffect" (a short sound in the effects group, e.g. the sample of the
// effects-volume slider). Each screen function reaches the top-most screen of its kind on the stack
// and does nothing when there is none.
#pragma once

namespace KIV::Core {
class Game;
}

namespace KIV::Sunreef::States {

void RegisterScreenScriptFunctions(KIV::Core::Game& game);

}  // namespace KIV::Sunreef::States
