// Fuzz harness: the ".anm" reader. Whatever it accepts must write back and read again to the same
// bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/textures/AnimationBinary.h"

using namespace Lanternkit;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TAnimationSequence sequence;
  TString error;
  if (!ParseAnimationBinary(data, size, sequence, error)) return 0;
  if (!sequence.CheckRanges(error)) return 0;
  sequence.Finish();
  std::string first = WriteAnimationBinary(sequence);
  TAnimationSequence again;
  if (!ParseAnimationBinary(reinterpret_cast<const uint8_t*>(first.data()), first.size(), again, error)) std::abort();
  if (WriteAnimationBinary(again) != first) std::abort();
  return 0;
}
