/*
 * Builds a child's world draw record from its own record and its parent's world record, for
 * drawing or for measuring.
 */
#include "kiv/core/DrawRecord.h"

namespace KIV::Core {

DrawRecord ComposeRecord(const DrawRecord& own, const DrawRecord& parent, bool forDrawing) {
  DrawRecord world = own;
  world.matrix = parent.matrix * own.matrix;
  world.alpha = own.alpha * parent.alpha;
  // Flags other than mirroring come from the child alone; a mirror bit ends up set when exactly
  // one side has it, so two mirrors cancel.
  world.flags = (own.flags & ~kRecordMirrorBits) | ((own.flags ^ parent.flags) & kRecordMirrorBits);
  if (own.blendMode == -1) world.blendMode = parent.blendMode;
  if (forDrawing) {
    world.color.r *= parent.color.r;
    world.color.g *= parent.color.g;
    world.color.b *= parent.color.b;
  }
  return world;
}

}  // namespace KIV::Core
