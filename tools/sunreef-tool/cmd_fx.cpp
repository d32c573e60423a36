// sunreef-tool fx FILE.lua --seconds S --out OUT.png [--seed N] [--size WxH] [--at X,Y] [--move DX,DY]
//                 [--stop S] [--background RRGGBB] [--backdrop IMAGE] [--zoom Z] [--view X,Y]
// Plays a particle effect headless as the game does (a KivParticles emitter updated in 12 ms steps
// from its 15 ms task, drawn at 60 frames a second) and saves the last frame. The emitter sits at
// --at (the picture's centre by default) and, with --move, travels that far over the run (a mouse
// trail); --stop ends emission after S seconds. --backdrop draws an asset picture first
// ("backgrounds/pool.png"); --zoom magifies the scene from its point --view (top left) for a close
// look. Asset names resolve against ./assets, as in the game.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/FileSystem.h"
#include "engine/core/EngineContext.h"
#include "engine/core/EngineTime.h"
#include "engine/core/Log.h"
#include "engine/particles/LuaParticleSystem.h"
#include "engine/platform/PngFile.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/textures/Texture.h"
#include "kiv/core/display/Particles.h"
#include "tools/sunreef-tool/ToolCommand.h"

namespace {

using namespace Lanternkit;

// seconds stays -1 until given and fails validation. stopAfter -1 means emission is never stopped
// early. at -1,-1 is replaced by the picture's centre after parsing.
struct FxOptions {
  std::string file, output;
  double seconds = -1;
  double stopAfter = -1;
  uint32_t seed = 1;
  int width = 400, height = 300;
  TPoint at{-1, -1}, move{0, 0};
  float zoom = 1;
  TPoint view{0, 0};
  TColor background{0.12f, 0.47f, 0.69f, 1};  // sea_deep
  std::string backdrop;
};

int Usage() {
  std::fprintf(stderr,
               "usage: sunreef-tool fx FILE.lua --seconds S --out OUT.png [--seed N] [--size WxH] [--at X,Y] "
               "[--move DX,DY] [--stop S] [--background RRGGBB] [--backdrop IMAGE] [--zoom Z] [--view X,Y]\n");
  return 2;
}

// Parses two floats split by separator, with nothing after the second: "640x480" with 'x' gives
// 640 and 480.
bool ParsePair(const std::string& text, char separator, float& a, float& b) {
  char* end = nullptr;
  a = std::strtof(text.c_str(), &end);
  if (!end || *end != separator) return false;
  const char* second = end + 1;
  b = std::strtof(second, &end);
  return end && *end == '\0' && end != second;
}

// Exactly six hex digits, RRGGBB, each pair divided by 255: "ff8000" gives 1, 128/255 and 0, with
// alpha 1.
bool ParseHexColour(const std::string& text, TColor& color) {
  if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
  unsigned long value = std::strtoul(text.c_str(), nullptr, 16);
  color = {((value >> 16) & 255) / 255.0f, ((value >> 8) & 255) / 255.0f, (value & 255) / 255.0f, 1};
  return true;
}

// Every option needs a value. A pair that does not parse, an unknown option or a second plain
// argument makes the whole parse fail, and the caller shows the usage.
bool ParseOptions(const SunreefTool::Args& args, FxOptions& o) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    bool value = i + 1 < args.size();
    float x = 0, y = 0;
    if (a == "--seconds" && value) {
      o.seconds = std::atof(args[++i].c_str());
    } else if (a == "--out" && value) {
      o.output = args[++i];
    } else if (a == "--seed" && value) {
      o.seed = static_cast<uint32_t>(std::strtoul(args[++i].c_str(), nullptr, 10));
    } else if (a == "--size" && value && ParsePair(args[++i], 'x', x, y)) {
      o.width = static_cast<int>(x);
      o.height = static_cast<int>(y);
    } else if (a == "--at" && value && ParsePair(args[++i], ',', x, y)) {
      o.at = {x, y};
    } else if (a == "--move" && value && ParsePair(args[++i], ',', x, y)) {
      o.move = {x, y};
    } else if (a == "--stop" && value) {
      o.stopAfter = std::atof(args[++i].c_str());
    } else if (a == "--background" && value) {
      if (!ParseHexColour(args[++i], o.background)) return false;
    } else if (a == "--backdrop" && value) {
      o.backdrop = args[++i];
    } else if (a == "--zoom" && value) {
      o.zoom = static_cast<float>(std::atof(args[++i].c_str()));
    } else if (a == "--view" && value && ParsePair(args[++i], ',', x, y)) {
      o.view = {x, y};
    } else if (a.rfind("--", 0) != 0 && o.file.empty()) {
      o.file = a;
    } else {
      return false;
    }
  }
  // Any negative X, given or default, puts the emitter at the picture's centre: 400x300 gives
  // 200,150.
  if (o.at.x < 0) o.at = {o.width / 2.0f, o.height / 2.0f};
  // Limits: 0 to 600 seconds, zoom above 0 up to 16, and width and height 1 to 2048.
  return !o.file.empty() && !o.output.empty() && o.seconds >= 0 && o.seconds <= 600 && o.zoom > 0 && o.zoom <= 16 &&
         o.width > 0 &&
         o.height > 0 && o.width <= 2048 && o.height <= 2048;
}

// The effect's name in the file index: under ./assets it is the game's own name ("fx/pfx_x.lua"), so
// its textures resolve as in the game; elsewhere the path as given.
std::string IndexEffect(const std::string& file) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path absolute = fs::absolute(file, ec).lexically_normal();
  fs::path assets = (fs::current_path(ec) / "assets").lexically_normal();
  // lexically_relative is empty when no relative path exists and starts with ".." for a file
  // outside ./assets; both cases take the fallback below.
  std::string relative = absolute.lexically_relative(assets).generic_string();
  TFileIndex::Folders folders;
  folders.exeDir = fs::current_path(ec).string() + "/";
  // The index is rebuilt from the current directory before the lookup or insert, so ./assets names
  // resolve; a file outside is inserted under its given name, pointing at its absolute path.
  TFileIndex::Instance().Build(folders);
  if (!relative.empty() && relative.rfind("..", 0) != 0) return relative;
  TFileIndex::Instance().Insert(file, absolute.string());
  return file;
}

// Reads the rendered frame back as RGBA rows of width*4 bytes and sets every alpha byte to 255 so
// the PNG is opaque; false when the read-back or the PNG write fails.
bool SaveFrame(TSdlPlatform& platform, const FxOptions& o) {
  TRgbaImage image;
  image.width = o.width;
  image.height = o.height;
  image.pixels.resize(static_cast<size_t>(o.width) * o.height * 4);
  if (!platform.RenderDevice()->ReadPixels({0, 0, o.width, o.height}, image.pixels.data(), o.width * 4)) return false;
  for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  return WritePngFile(o.output, image);
}

int RunFx(const SunreefTool::Args& args) {
  FxOptions o;
  if (!ParseOptions(args, o)) return Usage();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(o.file, ec)) {
    std::fprintf(stderr, "fx: cannot open %s\n", o.file.c_str());
    return 1;
  }
  // Engine log lines go to standard error too, so failures inside the effect's loading show up.
  TEngineLog::Instance().SetMirrorToStderr(true);
  std::string effect = IndexEffect(o.file);

  TSdlPlatformOptions platformOptions;
  platformOptions.headless = true;
  platformOptions.vsync = false;
  platformOptions.width = o.width;
  platformOptions.height = o.height;
  std::unique_ptr<TSdlPlatform> platform = TSdlPlatform::Create(platformOptions);
  if (!platform || !platform->HasVideo()) {
    std::fprintf(stderr, "fx: no offscreen video driver (SDL_VIDEODRIVER=offscreen)\n");
    return 1;
  }
  // A virtual clock starting at 0 makes the run repeatable; the loop below sets it for each frame,
  // and the real clock is restored after the context's scope ends.
  TEngineTime::Instance().UseVirtualClock(0);
  int status = 0;
  {
    TEngineContext context;
    context.Random().Seed(o.seed);
    context.SetRenderer(std::make_unique<TRenderer>(platform->RenderDevice()));
    TRenderer& renderer = *context.Renderer();
    std::shared_ptr<TTexture> backdrop = o.backdrop.empty() ? nullptr : TTexture::Get(o.backdrop);

    KIV::Core::Particles emitter;
    emitter.SetPosition(o.at);
    if (!emitter.Load(effect, false)) {
      std::fprintf(stderr, "fx: %s did not load\n", o.file.c_str());
      return 1;
    }
    // --stop seconds become milliseconds, at least 1 (0.0004 gives 1); without --stop, -1 is
    // passed.
    emitter.Play(o.stopAfter >= 0 ? std::max(1, static_cast<int>(o.stopAfter * 1000)) : -1);
    // frames+1 draws run from time 0 to about the full duration: 2 seconds gives 120, so 121 draws
    // with the last at 2000 ms.
    int frames = static_cast<int>(std::lround(o.seconds * 60));
    for (int frame = 0; frame <= frames; ++frame) {
      // Progress runs from 0 to 1; with zero frames the single draw is at the full move.
      float progress = frames > 0 ? static_cast<float>(frame) / frames : 1.0f;
      emitter.SetPosition(o.at + o.move * progress);
      // Frame times are rounded milliseconds at 60 a second: frame 50 is at 833 ms.
      TEngineTime::Instance().SetVirtual(static_cast<int>(std::lround(frame * 1000.0 / 60)));
      // Runs the context's tasks at the new virtual time before anything is drawn.
      context.Tasks().Run(0);
      if (!renderer.BeginDraw()) {
        std::fprintf(stderr, "fx: cannot draw\n");
        return 1;
      }
      renderer.Clear(o.background);
      renderer.Begin2d();
      // Zoom and view are applied to the backdrop and the emitter, then reset to identity before
      // End2d.
      renderer.SetTransform(TMatrix2D::Scale(o.zoom, o.zoom) * TMatrix2D::Translation(-o.view.x, -o.view.y));
      if (backdrop) backdrop->DrawSprite(backdrop->GetWidth() / 2.0f, backdrop->GetHeight() / 2.0f, 1, 1, 0, 0);
      emitter.Draw(KIV::Core::IdentityDrawSpec());
      renderer.SetTransform(TMatrix2D::Identity());
      renderer.End2d();
      // Only the last frame is read back, after End2d and before EndDraw.
      bool last = frame == frames;
      if (last && !SaveFrame(*platform, o)) {
        std::fprintf(stderr, "fx: cannot write %s\n", o.output.c_str());
        status = 1;
      }
      renderer.EndDraw(false);
    }
    // The summary is printed only when the frame was saved.
    if (status == 0)
      std::printf("%s: %u particles after %.2f s -> %s\n", o.file.c_str(), emitter.System().GetParticleCount(),
                  o.seconds, o.output.c_str());
  }
  TEngineTime::Instance().UseRealClock();
  return status;
}

}  // namespace

SUNREEF_TOOL_COMMAND(fx, "fx",
                     "FILE.lua --seconds S --out OUT.png [--seed N] [--size WxH] [--at X,Y] [--move DX,DY] "
                     "[--stop S] [--background RRGGBB] [--backdrop IMAGE] [--zoom Z] [--view X,Y]",
                     "play a particle effect headless and save its last frame", RunFx);
