/*
 * Composes a child's own draw spec with its parent's world spec.
 */
#include "kiv/core/display/DrawSpec.h"

namespace KIV::Core {

TDrawSpec ComposeDrawSpec(const TDrawSpec& own, const TDrawSpec& parent, bool forDrawing) {
  TDrawSpec world = own;
  world.matrix = parent.matrix * own.matrix;
  world.alpha = own.alpha * parent.alpha;
  // XOR toggles the mirror bits: a mirrored child inside a mirrored parent ends up unmirrored. All
  // other flag bits come from the child only.
  world.flags = (own.flags & ~kDrawMirrorBits) | ((own.flags ^ parent.flags) & kDrawMirrorBits);
  if (own.blendMode == -1) world.blendMode = parent.blendMode;
  if (forDrawing) {
    world.color.r *= parent.color.r;
    world.color.g *= parent.color.g;
    world.color.b *= parent.color.b;
  }
  return world;
}

}  // namespace KIV::Core
