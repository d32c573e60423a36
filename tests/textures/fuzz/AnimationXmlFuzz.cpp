// Fuzz harness: the XML animation reader and writer. For text the writer produces in plain ASCII,
// reading it back must give the same text again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/textures/AnimationXml.h"

using namespace Lanternkit;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TAnimationSequence sequence;
  TString error;
  std::string_view text(reinterpret_cast<const char*>(data), data ? size : 0);
  if (!ParseAnimationXmlText(text, "fuzz.xml", sequence, error)) return 0;
  sequence.Finish();
  TString first = WriteAnimationXml(sequence);
  for (unsigned char c : first)
    if (c >= 128) return 0;  // the reader reads UTF-8 sequences; arbitrary bytes do not come back as they were
  TAnimationSequence again;
  if (!ParseAnimationXmlText(first, "fuzz.xml", again, error)) std::abort();
  if (WriteAnimationXml(again) != first) std::abort();
  return 0;
}
