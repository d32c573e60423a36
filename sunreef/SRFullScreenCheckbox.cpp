/*
 * A check box that starts unselected, then ignores every requested selection and follows the
 * engine's live screen mode instead.
 */
#include "sunreef/SRFullScreenCheckbox.h"

#include "engine/core/EngineContext.h"

namespace KIV::Sunreef {

void SRFullScreenCheckbox::Init(const Lanternkit::TWindowStyle& style) { InitCheckBox(style, false); }

void SRFullScreenCheckbox::SetSelected(bool) {
  Lanternkit::TEngineContext* context = Lanternkit::TEngineContext::Current();
  // With no engine context, the box counts as windowed and shows selected.
  ShowSelected(!(context && context->IsFullScreen()));
}

}  // namespace KIV::Sunreef
