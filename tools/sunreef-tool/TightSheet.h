// A tighter sprite-sheet layout for trimmed frames: a skyline packer that tries every power-of-two
// texture size from the smallest up, so frames of many different sizes (characters whose poses are
// cropped to what they show) fill the texture more densely than shelves do. Identical pictures share
// one place, as with PackSheet; the result depends only on the input.
#pragma once

#include <vector>

#include "engine/textures/SheetPacker.h"

namespace SunreefTool {

// Packs like Lanternkit::PackSheet (same options, same sequence and registration rules) with the
// skyline layout. False with the reason in `error`.
bool PackTightSheet(const std::vector<Lanternkit::TSheetFrame>& frames, const Lanternkit::TSheetOptions& options,
                    Lanternkit::TPackedSheet& packed, Lanternkit::TString& error);

}  // namespace SunreefTool
