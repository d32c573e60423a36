/*
 * Keeps one process-wide services pointer. Current falls back to a built-in neutral instance while
 * none is installed, so it never returns null.
 */
#include "kiv/core/display/DisplayServices.h"

#include "kiv/core/display/DisplayObject.h"

namespace KIV::Core {

namespace {
DisplayServices gNeutral;
DisplayServices* gInstalled = nullptr;
}  // namespace

void DisplayServices::Vanish(DisplayObject& object) { object.SetVisible(false); }

DisplayServices& DisplayServices::Current() { return gInstalled ? *gInstalled : gNeutral; }

void DisplayServices::Install(DisplayServices* services) { gInstalled = services; }

}  // namespace KIV::Core
