// sunreef-tool text --font F.mvec --size N --width W [--flags N] [--color RRGGBBAA] "MARKUP" OUT.png:
// lays out and rasterises marked-up text into a PNG, white on transparent unless a colour is given.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/assets/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/platform/PngFile.h"
#include "engine/text/Markup.h"
#include "engine/text/TextGraphic.h"
#include "tools/sunreef-tool/ToolCommand.h"

namespace {

using namespace Lanternkit;

int Usage() {
  std::fprintf(stderr,
               "usage: sunreef-tool text --font F.mvec --size N --width W [--flags N] [--color RRGGBBAA] "
               "\"MARKUP\" OUT.png\n");
  return 2;
}

int RunText(const SunreefTool::Args& args) {
  std::string font, markup, output;
  int size = 16, width = 0, flags = 0;
  TColor color{1, 1, 1, 1};
  bool haveMarkup = false;
  // Options take their value only when one follows; every other argument is positional, the first
  // becoming the markup and the second the output, and a third prints the usage.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    bool hasValue = i + 1 < args.size();
    if (a == "--font" && hasValue) {
      font = args[++i];
    } else if (a == "--size" && hasValue) {
      size = TextToInt(args[++i].c_str());
    } else if (a == "--width" && hasValue) {
      width = TextToInt(args[++i].c_str());
    } else if (a == "--flags" && hasValue) {
      flags = TextToInt(args[++i].c_str());
    } else if (a == "--color" && hasValue) {
      if (!ParseColor(args[++i], true, color)) {
        std::fprintf(stderr, "text: bad colour '%s' (RRGGBB or RRGGBBAA)\n", args[i].c_str());
        return 2;
      }
    } else if (!haveMarkup) {
      markup = a;
      haveMarkup = true;
    } else if (output.empty()) {
      output = a;
    } else {
      return Usage();
    }
  }
  // output is only set after the markup, so requiring it also requires the markup; width and size
  // must be positive.
  if (font.empty() || output.empty() || width <= 0 || size <= 0) return Usage();
  TEngineLog::Instance().SetMirrorToStderr(true);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(font, ec)) {
    std::fprintf(stderr, "text: no font file %s\n", font.c_str());
    return 1;
  }
  // The face is a name in the engine's file index, as in the game.
  std::string face = "fonts/" + std::filesystem::path(font).filename().string();
  TFileIndex::Instance().Insert(face, std::filesystem::absolute(font, ec).string());

  TTextGraphic text(markup, width, 0, flags, face, size, color);
  TTextCanvas canvas;
  text.RenderToCanvas(TTextDrawParams{}, canvas);
  TRgbaImage image;
  const TIntRect& ink = canvas.Area();
  // The image covers the layout width and rounded-up text height, grown to reach the inked area: a
  // 200-wide layout with ink from x 3 over 210 pixels gives 213; each side is then limited to 8192
  // and the height kept at least 1.
  image.width = std::max(width, ink.x + ink.w);
  image.height = std::max(static_cast<int>(std::ceil(text.Bounds().height)), ink.y + ink.h);
  image.width = std::min(image.width, 8192);
  image.height = std::min(std::max(image.height, 1), 8192);
  // Four zero bytes per pixel make the background transparent; WriteTo gets a row stride of width
  // times 4.
  image.pixels.assign(static_cast<size_t>(image.width) * image.height * 4, 0);
  canvas.WriteTo({image.pixels.data(), image.width, image.height, image.width * 4}, TTextWriteMode::Replace);
  if (!WritePngFile(output, image)) {
    std::fprintf(stderr, "text: cannot write %s\n", output.c_str());
    return 1;
  }
  // The line count comes from the layout, not from the image height.
  std::printf("%d lines, %dx%d pixels -> %s\n", static_cast<int>(text.Lines().size()), image.width, image.height,
              output.c_str());
  return 0;
}

}  // namespace

SUNREEF_TOOL_COMMAND(text, "text", "--font F.mvec --size N --width W [--flags N] [--color RRGGBBAA] MARKUP OUT.png",
                     "render marked-up text into a PNG preview", RunText);
