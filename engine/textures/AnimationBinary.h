// The binary animation file (".anm"), little-endian; a string is an int32 length and that many bytes.
//   "ANIM" int32 unused, int32 version, string name, string source
//   "IMGN" int32 regX, regY, width, height, [version 1: four ignored 4-byte values], string image, mask
//   "FRMS" int32 count, per frame: int32 regX, regY, x, y, w, h, [version > 1: float32 alpha],
//          six float32 xform, string name, int32 anchor count, per anchor int32 x, y, string name
//   "SCRP" string script (optional)
// Every length and count is checked against the bytes that remain.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/textures/AnimationSequence.h"

namespace Lanternkit {

constexpr int kAnimationBinaryVersion = 2;

// False with the reason in `error`. The sequence's `folder` is left alone; Finish() is not called.
bool ParseAnimationBinary(const uint8_t* data, size_t size, TAnimationSequence& sequence, TString& error);

// Writes version 1 or 2; the "SCRP" part only when the sequence carries its own script.
std::string WriteAnimationBinary(const TAnimationSequence& sequence, int version = kAnimationBinaryVersion);

}  // namespace Lanternkit
