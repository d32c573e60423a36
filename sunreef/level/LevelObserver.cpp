/*
 * Keeps the installed observer in one file-level pointer; a later Install replaces it.
 */
#include "sunreef/level/LevelObserver.h"

namespace KIV::Sunreef {

namespace {
LevelObserver* gObserver = nullptr;
}

LevelObserver* LevelObserver::Current() { return gObserver; }
void LevelObserver::Install(LevelObserver* observer) { gObserver = observer; }

}  // namespace KIV::Sunreef
