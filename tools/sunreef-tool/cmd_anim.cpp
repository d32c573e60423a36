// sunreef-tool anim: the animation pipeline.
//   anim sheet OUT_BASENAME FRAME... [--reg X,Y] [--script FILE] [--trim] [--frame-info FILE]
//                                    [--layout shelf|skyline]
//       packs the frame pictures into OUT_BASENAME.png and writes OUT_BASENAME.xml describing them;
//       --trim crops every frame to its visible pixels (its registration point stays on the same
//       pixel of the picture), --frame-info gives single frames their own registration point and
//       named anchors (see kFrameInfoHelp), --layout skyline packs frames of many sizes densely
//   anim convert IN OUT      between the XML (.xml) and binary (.anm) animation forms
//   anim info FILE           prints an animation's sequence
//   anim view FILE --out PNG draws every animation of the sequence's script as a contact sheet
// Output files are written whole (through a temporary file) and depend only on the input.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/textures/AnimationBinary.h"
#include "engine/textures/AnimationXml.h"
#include "engine/textures/ImageEncoder.h"
#include "engine/textures/SheetPacker.h"
#include "engine/textures/TextureName.h"
#include "tools/sunreef-tool/AnimView.h"
#include "tools/sunreef-tool/TightSheet.h"
#include "tools/sunreef-tool/ToolCommand.h"
#include "tools/sunreef-tool/ToolFiles.h"

namespace {

using namespace Lanternkit;
namespace fs = std::filesystem;

// Cap of 64 MiB on every file read through ReadBytes (pictures, scripts, frame info and animation
// files); a larger file fails exactly like an unreadable one.
constexpr uintmax_t kMaxInputBytes = 64u << 20;

constexpr const char* kFrameInfoHelp =
    "frame info: one line per frame, \"NAME X,Y [ANCHOR=X,Y]...\": NAME is the picture's file name without\n"
    "  its extension, X,Y its registration point in the picture, each ANCHOR a named point relative to\n"
    "  the registration point; '#' starts a comment line\n";

// Prints the usage and the frame info help to standard error and returns 2, the exit code for a
// bad command line, so callers can simply return its value.
int Usage() {
  std::fprintf(stderr,
               "usage: sunreef-tool anim sheet OUT_BASENAME FRAME.png... [--reg X,Y] [--script FILE] [--trim]\n"
               "                                [--frame-info FILE] [--layout shelf|skyline]\n"
               "       sunreef-tool anim convert IN.xml|IN.anm OUT.anm|OUT.xml\n"
               "       sunreef-tool anim info FILE.xml|FILE.anm\n"
               "       sunreef-tool anim view FILE.xml|FILE.anm --out OUT.png [--scale S] [--columns N]\n%s",
               kFrameInfoHelp);
  return 2;
}

bool ReadBytes(const std::string& path, std::string& bytes) {
  return SunreefTool::ReadDiskFile(path, bytes, kMaxInputBytes);
}

// Accepts "X,Y" as two decimal integers, each in -100000..100000, with nothing after Y; "12,-3"
// gives 12 and -3, while "12,3px" fails at the 'p'. x and y are assigned only on success, so a
// failed parse leaves the caller's values as they were.
bool ParseRegistration(const std::string& text, int& x, int& y) {
  char* end = nullptr;
  long a = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || *end != ',') return false;
  const char* second = end + 1;
  long b = std::strtol(second, &end, 10);
  // The range check also keeps the later narrowing casts to int exact.
  if (end == second || *end != '\0' || a < -100000 || a > 100000 || b < -100000 || b > 100000) return false;
  x = static_cast<int>(a);
  y = static_cast<int>(b);
  return true;
}

}  // namespace

// The extension chooses the parser: "anm" is read as binary and every other extension is read as
// XML. The sequence must then pass CheckRanges, and Finish is called only when both the parse and
// the range check succeed.
bool SunreefTool::ReadAnimationFile(const std::string& path, TAnimationSequence& sequence) {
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

namespace {

// A frame's registration point and anchors; given tells an entry read from the frame info apart
// from a default-constructed one.
struct TFramePlacement {
  bool given = false;  // listed in the frame info
  int regX = 0, regY = 0;
  std::vector<TAnimationAnchor> anchors;
};

// Reads the --frame-info file into placements by frame name. False with a message naming the line.
bool ReadFrameInfo(const std::string& path, std::map<std::string, TFramePlacement>& info) {
  std::string bytes;
  if (!ReadBytes(path, bytes)) {
    std::fprintf(stderr, "anim sheet: cannot read the frame info %s\n", path.c_str());
    return false;
  }
  std::istringstream lines(bytes);
  std::string line;
  // number counts every line, blank and comment lines included, so the error message points at the
  // real line of the file.
  for (int number = 1; std::getline(lines, line); ++number) {
    std::istringstream words(line);
    std::string name, point;
    // The first word is the frame name; blank lines and lines whose first word starts with '#' are
    // skipped.
    if (!(words >> name) || name[0] == '#') continue;
    TFramePlacement placement;
    placement.given = true;
    // The second word must be the registration point, so a line holding only a name is an error.
    bool ok = static_cast<bool>(words >> point) && ParseRegistration(point, placement.regX, placement.regY);
    for (std::string word; ok && words >> word;) {
      size_t eq = word.find('=');
      TAnimationAnchor anchor;
      // Each further word must be NAME=X,Y with a non-empty name; "hand=4,-10" adds anchor hand at
      // 4,-10, while "=4,5" and "hand" fail.
      ok = eq != std::string::npos && eq > 0 && ParseRegistration(word.substr(eq + 1), anchor.x, anchor.y);
      if (ok) {
        anchor.name = word.substr(0, eq);
        placement.anchors.push_back(std::move(anchor));
      }
    }
    if (!ok) {
      std::fprintf(stderr, "anim sheet: %s:%d: expected \"NAME X,Y [ANCHOR=X,Y]...\"\n", path.c_str(), number);
      return false;
    }
    // A name listed again replaces its earlier line.
    info[name] = std::move(placement);
  }
  return true;
}

// Crops the picture to its pixels with any alpha (a fully transparent picture keeps one pixel) and
// moves the registration point with it.
void TrimFrame(TDecodedImage& image, int& regX, int& regY) {
  // The bounds start outside the picture (left and top past the last index, right and bottom at
  // -1) so the first pixel with alpha sets all four; right still below 0 after the scan means no
  // pixel had any alpha.
  int left = image.width, top = image.height, right = -1, bottom = -1;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.At(x, y) >> 24) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  // A fully transparent picture keeps only its top-left pixel.
  if (right < 0) left = top = right = bottom = 0;
  TDecodedImage cropped;
  // Example: alpha on x 3..6 and y 2..9 gives a 4x8 crop, and a registration point of 8,8 becomes
  // 5,6.
  cropped.width = right - left + 1;
  cropped.height = bottom - top + 1;
  cropped.hasAlpha = true;
  cropped.pixels.resize(static_cast<size_t>(cropped.width) * cropped.height);
  for (int y = 0; y < cropped.height; ++y)
    std::copy_n(image.pixels.begin() + static_cast<ptrdiff_t>(top + y) * image.width + left, cropped.width,
                cropped.pixels.begin() + static_cast<ptrdiff_t>(y) * cropped.width);
  image = std::move(cropped);
  // Shifting by the crop origin keeps the point on the same pixel of the picture; it may end up
  // outside the cropped frame.
  regX -= left;
  regY -= top;
}

// Options may appear anywhere: the first plain argument is the base name and every later one is a
// frame picture. Each picture is decoded, placed and optionally trimmed, the frames are packed,
// and the packed frames then take the placements' registration points and anchors before the PNG
// and XML are written.
int RunSheet(const SunreefTool::Args& args) {
  std::string out;
  std::vector<std::string> inputs;
  TSheetOptions options;
  bool trim = false, skyline = false;
  std::map<std::string, TFramePlacement> info;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--trim") {
      trim = true;
    } else if (a == "--layout") {
      // The layout must be shelf or skyline; when the option repeats, the last one wins.
      if (i + 1 >= args.size() || (args[i + 1] != "shelf" && args[i + 1] != "skyline")) return Usage();
      skyline = args[++i] == "skyline";
    } else if (a == "--frame-info") {
      if (i + 1 >= args.size()) return Usage();
      // The frame info is read as soon as the option is met; a second --frame-info merges into the
      // same map, and its names replace earlier ones.
      if (!ReadFrameInfo(args[++i], info)) return 1;
    } else if (a == "--reg" || a == "--script") {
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
  // The sequence name is the last path component ("out/walk" gives "walk"); a base name ending in
  // a separator has an empty one and gets the usage.
  options.name = fs::path(out).filename().string();
  if (options.name.empty()) return Usage();

  std::vector<TSheetFrame> frames;
  std::vector<TFramePlacement> placements;
  for (const auto& path : inputs) {
    std::string bytes, reason;
    TSheetFrame frame;
    // The frame name is the file's stem ("frames/walk_01.png" gives "walk_01"), and frame info
    // lines are matched against it.
    frame.name = fs::path(path).stem().string();
    if (!ReadBytes(path, bytes) ||
        !DecodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), frame.image, reason)) {
      std::fprintf(stderr, "anim sheet: cannot read the picture %s%s%s\n", path.c_str(), reason.empty() ? "" : ": ",
                   reason.c_str());
      return 1;
    }
    // The registration point: the frame's own, else the sheet's, else the picture's middle.
    auto listed = info.find(frame.name);
    // Copied rather than moved, so a picture given twice finds its entry again.
    TFramePlacement placement = listed != info.end() ? listed->second : TFramePlacement{};
    if (!placement.given) {
      // The integer middle: a 33x20 picture gets 16,10.
      placement.regX = options.fixedRegistration ? options.regX : frame.image.width / 2;
      placement.regY = options.fixedRegistration ? options.regY : frame.image.height / 2;
    }
    // Trimming comes after the point is chosen, so the point is first in whole-picture coordinates
    // and then moved with the crop.
    if (trim) TrimFrame(frame.image, placement.regX, placement.regY);
    frames.push_back(std::move(frame));
    placements.push_back(std::move(placement));
  }
  TPackedSheet packed;
  TString error;
  bool ok = skyline ? SunreefTool::PackTightSheet(frames, options, packed, error)
                    : PackSheet(frames, options, packed, error);
  if (!ok) {
    std::fprintf(stderr, "anim sheet: %s\n", error.c_str());
    return 1;
  }
  // Packed frames are matched to placements by index.
  for (size_t i = 0; i < placements.size(); ++i) {
    TAnimationFrame& f = packed.sequence.frames[i];
    f.regX = placements[i].regX;
    f.regY = placements[i].regY;
    f.anchors = placements[i].anchors;
  }
  // The sequence-level registration point is the first frame's.
  packed.sequence.regX = packed.sequence.frames[0].regX;
  packed.sequence.regY = packed.sequence.frames[0].regY;
  std::string png;
  // The PNG is written before the XML, so a failed XML write comes after the PNG has already been
  // replaced.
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

// Both extensions are checked before any reading; a conversion to the same form is allowed and
// passes the sequence through the parser and the writer.
int RunConvert(const SunreefTool::Args& args) {
  if (args.size() != 2) return Usage();
  std::string from = ExtensionOf(args[0]), to = ExtensionOf(args[1]);
  if ((from != "xml" && from != "anm") || (to != "xml" && to != "anm")) {
    std::fprintf(stderr, "anim convert: the files must end in .xml or .anm\n");
    return 2;
  }
  TAnimationSequence sequence;
  if (!SunreefTool::ReadAnimationFile(args[0], sequence)) return 1;
  std::string bytes = to == "anm" ? WriteAnimationBinary(sequence) : WriteAnimationXml(sequence);
  if (!SunreefTool::WriteDiskFile(args[1], bytes)) {
    std::fprintf(stderr, "anim convert: cannot write %s\n", args[1].c_str());
    return 1;
  }
  return 0;
}

// Prints nothing unless the frame has a transform; otherwise it prints the six xform values in
// their stored order.
void PrintTransform(const TAnimationFrame& f) {
  if (!f.HasTransform()) return;
  std::printf("  xform %g %g %g %g %g %g", f.xform[0], f.xform[1], f.xform[2], f.xform[3], f.xform[4], f.xform[5]);
}

// Numbers frames from 1. Alpha is shown only when it is not 1, and anchors are shown as name(x,y).
int RunInfo(const SunreefTool::Args& args) {
  if (args.size() != 1) return Usage();
  TAnimationSequence s;
  if (!SunreefTool::ReadAnimationFile(args[0], s)) return 1;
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
  // "(default)" marks a sequence without its own script; a missing final newline is added on the
  // next line.
  std::printf("script%s:\n%s", s.hasScript ? "" : " (default)", s.script.c_str());
  if (!s.script.empty() && s.script.back() != '\n') std::printf("\n");
  return 0;
}

// Dispatches on the subcommand and passes the remaining arguments; an unknown subcommand gets the
// usage and exit code 2.
int RunAnim(const SunreefTool::Args& args) {
  if (args.empty()) return Usage();
  SunreefTool::Args rest(args.begin() + 1, args.end());
  if (args[0] == "sheet") return RunSheet(rest);
  if (args[0] == "convert") return RunConvert(rest);
  if (args[0] == "info") return RunInfo(rest);
  if (args[0] == "view") return SunreefTool::RunAnimView(rest);
  return Usage();
}

}  // namespace

// The macro makes a static CommandRegistrar, so "anim" is registered during static initialisation.
SUNREEF_TOOL_COMMAND(anim, "anim", "sheet|convert|info|view ...",
                     "pack frames into a sprite sheet; convert .xml/.anm; show one; draw its animations", RunAnim);
