// sunreef-tool anim: the animation pipeline.
//   anim sheet OUT_BASENAME FRAME... [--reg X,Y] [--script FILE]
//       packs the frame pictures into OUT_BASENAME.png and writes OUT_BASENAME.xml describing them
//   anim convert IN OUT      between the XML (.xml) and binary (.anm) animation forms
//   anim info FILE           prints an animation's sequence
// Output files are written whole (through a temporary file) and depend only on the input.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/textures/AnimationBinary.h"
#include "engine/textures/AnimationXml.h"
#include "engine/textures/ImageEncoder.h"
#include "engine/textures/SheetPacker.h"
#include "engine/textures/TextureName.h"
#include "tools/sunreef-tool/ToolCommand.h"
#include "tools/sunreef-tool/ToolFiles.h"

namespace {

using namespace Lanternkit;
namespace fs = std::filesystem;

constexpr uintmax_t kMaxInputBytes = 64u << 20;

int Usage() {
  std::fprintf(stderr,
               "usage: sunreef-tool anim sheet OUT_BASENAME FRAME.png... [--reg X,Y] [--script FILE]\n"
               "       sunreef-tool anim convert IN.xml|IN.anm OUT.anm|OUT.xml\n"
               "       sunreef-tool anim info FILE.xml|FILE.anm\n");
  return 2;
}

bool ReadBytes(const std::string& path, std::string& bytes) {
  return SunreefTool::ReadDiskFile(path, bytes, kMaxInputBytes);
}

bool ParseRegistration(const std::string& text, int& x, int& y) {
  char* end = nullptr;
  long a = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || *end != ',') return false;
  const char* second = end + 1;
  long b = std::strtol(second, &end, 10);
  if (end == second || *end != '\0' || a < -100000 || a > 100000 || b < -100000 || b > 100000) return false;
  x = static_cast<int>(a);
  y = static_cast<int>(b);
  return true;
}

bool ReadSequence(const std::string& path, TAnimationSequence& sequence) {
  std::string bytes;
  if (!ReadBytes(path, bytes)) {
    std::fprintf(stderr, "anim: cannot read %s\n", path.c_str());
    return false;
  }
  TString error;
  std::string ext = ExtensionOf(path);
  bool ok = ext == "anm" ? ParseAnimationBinary(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(),
                                                sequence, error)
                         : ParseAnimationXmlText(bytes, path, sequence, error);
  if (!ok || !sequence.CheckRanges(error)) {
    std::fprintf(stderr, "anim: %s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  sequence.Finish();
  return true;
}

int RunSheet(const SunreefTool::Args& args) {
  std::string out;
  std::vector<std::string> inputs;
  TSheetOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--reg" || a == "--script") {
      if (i + 1 >= args.size()) return Usage();
      const std::string& value = args[++i];
      if (a == "--reg") {
        if (!ParseRegistration(value, options.regX, options.regY)) {
          std::fprintf(stderr, "anim sheet: --reg wants X,Y (two integers), not '%s'\n", value.c_str());
          return 2;
        }
        options.fixedRegistration = true;
      } else if (!ReadBytes(value, options.script)) {
        std::fprintf(stderr, "anim sheet: cannot read the script %s\n", value.c_str());
        return 1;
      }
    } else if (a.rfind("--", 0) == 0) {
      std::fprintf(stderr, "anim sheet: unknown option %s\n", a.c_str());
      return 2;
    } else if (out.empty()) {
      out = a;
    } else {
      inputs.push_back(a);
    }
  }
  if (out.empty() || inputs.empty()) return Usage();
  // "walk.xml" or "walk.png" as the base name means "walk".
  if (std::string ext = ExtensionOf(out); ext == "xml" || ext == "png") out.resize(out.size() - 4);
  options.name = fs::path(out).filename().string();
  if (options.name.empty()) return Usage();

  std::vector<TSheetFrame> frames;
  for (const auto& path : inputs) {
    std::string bytes, reason;
    TSheetFrame frame;
    frame.name = fs::path(path).stem().string();
    if (!ReadBytes(path, bytes) ||
        !DecodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), frame.image, reason)) {
      std::fprintf(stderr, "anim sheet: cannot read the picture %s%s%s\n", path.c_str(), reason.empty() ? "" : ": ",
                   reason.c_str());
      return 1;
    }
    frames.push_back(std::move(frame));
  }
  TPackedSheet packed;
  TString error;
  if (!PackSheet(frames, options, packed, error)) {
    std::fprintf(stderr, "anim sheet: %s\n", error.c_str());
    return 1;
  }
  std::string png;
  if (!EncodePngImage(packed.sheet, true, png) || !SunreefTool::WriteDiskFile(out + ".png", png) ||
      !SunreefTool::WriteDiskFile(out + ".xml", WriteAnimationXml(packed.sequence))) {
    std::fprintf(stderr, "anim sheet: cannot write %s.png and %s.xml\n", out.c_str(), out.c_str());
    return 1;
  }
  std::printf("%s.xml: %zu frames (%d different) on a %dx%d sheet (texture %dx%d)\n", out.c_str(), frames.size(),
              packed.uniqueFrames, packed.sheet.width, packed.sheet.height, NextPowerOfTwo(packed.sheet.width),
              NextPowerOfTwo(packed.sheet.height));
  return 0;
}

int RunConvert(const SunreefTool::Args& args) {
  if (args.size() != 2) return Usage();
  std::string from = ExtensionOf(args[0]), to = ExtensionOf(args[1]);
  if ((from != "xml" && from != "anm") || (to != "xml" && to != "anm")) {
    std::fprintf(stderr, "anim convert: the files must end in .xml or .anm\n");
    return 2;
  }
  TAnimationSequence sequence;
  if (!ReadSequence(args[0], sequence)) return 1;
  std::string bytes = to == "anm" ? WriteAnimationBinary(sequence) : WriteAnimationXml(sequence);
  if (!SunreefTool::WriteDiskFile(args[1], bytes)) {
    std::fprintf(stderr, "anim convert: cannot write %s\n", args[1].c_str());
    return 1;
  }
  return 0;
}

void PrintTransform(const TAnimationFrame& f) {
  if (!f.HasTransform()) return;
  std::printf("  xform %g %g %g %g %g %g", f.xform[0], f.xform[1], f.xform[2], f.xform[3], f.xform[4], f.xform[5]);
}

int RunInfo(const SunreefTool::Args& args) {
  if (args.size() != 1) return Usage();
  TAnimationSequence s;
  if (!ReadSequence(args[0], s)) return 1;
  std::printf("sequence \"%s\"%s%s\n", s.name.c_str(), s.source.empty() ? "" : ", fallback image ", s.source.c_str());
  std::printf("image %s%s%s, %dx%d, registration %d,%d\n", s.image.c_str(), s.mask.empty() ? "" : ", mask ",
              s.mask.c_str(), s.width, s.height, s.regX, s.regY);
  std::printf("%zu frames, largest %dx%d\n", s.frames.size(), s.maxFrameWidth, s.maxFrameHeight);
  for (size_t i = 0; i < s.frames.size(); ++i) {
    const TAnimationFrame& f = s.frames[i];
    std::printf("%4zu %-16s rect %d,%d %dx%d  reg %d,%d", i + 1, f.name.c_str(), f.x, f.y, f.w, f.h, f.regX, f.regY);
    if (f.alpha != 1) std::printf("  alpha %g", f.alpha);
    PrintTransform(f);
    for (const auto& a : f.anchors) std::printf("  %s(%d,%d)", a.name.c_str(), a.x, a.y);
    std::printf("\n");
  }
  std::printf("script%s:\n%s", s.hasScript ? "" : " (default)", s.script.c_str());
  if (!s.script.empty() && s.script.back() != '\n') std::printf("\n");
  return 0;
}

int RunAnim(const SunreefTool::Args& args) {
  if (args.empty()) return Usage();
  SunreefTool::Args rest(args.begin() + 1, args.end());
  if (args[0] == "sheet") return RunSheet(rest);
  if (args[0] == "convert") return RunConvert(rest);
  if (args[0] == "info") return RunInfo(rest);
  return Usage();
}

}  // namespace

SUNREEF_TOOL_COMMAND(anim, "anim", "sheet|convert|info ...",
                     "pack frames into a sprite sheet with its animation; convert .xml/.anm; show one", RunAnim);
