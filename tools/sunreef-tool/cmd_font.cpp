// sunreef-tool font IN.ttf OUT.mvec [--chars RANGES]: converts a TrueType or OpenType font into the
// engine's vector font format.
#include <cstdio>
#include <string>

#include "tools/sunreef-tool/ToolCommand.h"
#include "tools/sunreef-tool/ToolFiles.h"

#ifdef SUNREEF_TOOL_HAS_FREETYPE
#include "tools/fonts/FontConverter.h"

namespace {

// Arguments are read in order: --chars takes the next argument when one exists, and the first two
// plain arguments are the input and the output; a third is an error with exit code 2.
int RunFont(const SunreefTool::Args& args) {
  std::string input, output, ranges = SunreefFonts::kDefaultRanges;
  bool allowMismatch = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--chars" && i + 1 < args.size()) {
      ranges = args[++i];
    } else if (args[i] == "--allow-mismatch") {
      allowMismatch = true;
    } else if (input.empty()) {
      input = args[i];
    } else if (output.empty()) {
      output = args[i];
    } else {
      std::fprintf(stderr, "font: unexpected argument '%s'\n", args[i].c_str());
      return 2;
    }
  }
  if (input.empty() || output.empty()) {
    std::fprintf(stderr, "usage: sunreef-tool font IN.ttf OUT.mvec [--chars RANGES] [--allow-mismatch]\n");
    return 2;
  }
  SunreefFonts::TConvertOptions options;
  std::string error;
  // The ranges are parsed before the font is opened, so a bad --chars fails with 2 without
  // touching the input.
  if (!SunreefFonts::ParseRanges(ranges, options.ranges, error)) {
    std::fprintf(stderr, "font: %s\n", error.c_str());
    return 2;
  }
  SunreefFonts::TConvertResult result;
  if (!SunreefFonts::ConvertFont(input, options, result, error)) {
    std::fprintf(stderr, "font: %s\n", error.c_str());
    return 1;
  }
  // Every glyph whose even-odd grouping fills differently from the font is reported. With any such
  // glyph nothing is written and the exit code is 1, unless --allow-mismatch was given.
  for (const auto& m : result.mismatches)
    std::fprintf(stderr, "font: U+%04X: even-odd groups differ from the font's fill on %ld of %ld pixels\n",
                 m.codePoint, m.differingPixels, m.coveredPixels);
  if (!result.mismatches.empty() && !allowMismatch) {
    std::fprintf(stderr, "font: %zu glyphs would fill differently; nothing written (--allow-mismatch writes anyway)\n",
                 result.mismatches.size());
    return 1;
  }
  if (!SunreefTool::WriteDiskFile(output, result.bytes)) {
    std::fprintf(stderr, "font: cannot write %s\n", output.c_str());
    return 1;
  }
  // The units per em shown are unitsPerEm divided by unitsPerFileUnit.
  std::printf("%s %s: %d glyphs (%zu asked for but missing), %d contours in %d groups (%d glyphs with several), "
              "%d units per em, %zu bytes -> %s\n",
              result.family.c_str(), result.style.c_str(), result.glyphs, result.missing.size(), result.contours,
              result.groups, result.glyphsWithSeveralGroups, result.unitsPerEm / result.unitsPerFileUnit,
              result.bytes.size(), output.c_str());
  return 0;
}

}  // namespace

// Registered only when SUNREEF_TOOL_HAS_FREETYPE is defined; without it the tool has no font
// command.
SUNREEF_TOOL_COMMAND(font, "font", "IN.ttf OUT.mvec [--chars RANGES]", "convert a TrueType/OpenType font to .mvec",
                     RunFont);
#endif
