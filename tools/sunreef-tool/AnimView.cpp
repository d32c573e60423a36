// anim view: plays each animation of a sheet's script the way an animated sprite does (the same
// prelude, one millisecond at a time) and records which frames it shows for how long; then draws one
// labelled row per animation with its frames registered on a common ground line.
#include "tools/sunreef-tool/AnimView.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/platform/PngFile.h"
#include "engine/script/Script.h"
#include "engine/text/TextGraphic.h"
#include "engine/textures/ImageDecoder.h"
#include "engine/textures/ImageEncoder.h"
#include "tools/sunreef-tool/ToolFiles.h"

namespace SunreefTool {

namespace {

using namespace Lanternkit;
namespace fs = std::filesystem;

// Required before each script; FindPrelude registers the file found under this exact name.
constexpr const char* kPrelude = "kiv/kivanimation.lua";
// These limits stop scripts that never end; an animation cut off by either while still yielded
// counts as looping.
constexpr int kMaxSteps = 160;           // recorded frame changes per animation
constexpr int kMaxMilliseconds = 60000;  // simulated time per animation
constexpr int kLabelWidth = 178;
constexpr int kPad = 6;
constexpr int kNumberHeight = 14;

// Equality ignores start, so the same frame held for the same time matches anywhere in the run,
// which the period search in Play relies on.
struct TStep {
  int frame = -1;  // 0-based
  int start = 0, length = 0;
  bool operator==(const TStep& o) const { return frame == o.frame && length == o.length; }
};

struct TPlayback {
  std::string name;
  std::vector<TStep> steps;  // one loop, or the whole run of an animation that ends
  bool loops = false;
  bool regular = true;  // a loop whose steps repeat exactly
};

// Every malformed command line ends here with exit status 2.
int Usage() {
  std::fprintf(stderr,
               "usage: sunreef-tool anim view FILE.xml|FILE.anm --out OUT.png [--scale S] [--columns N]\n"
               "  one row per animation function of the script (DoAnim only when it is the only one)\n");
  return 2;
}

// Function names defined by the script, in order.
std::vector<std::string> AnimationNames(const std::string& script) {
  std::vector<std::string> names;
  const std::string keyword = "function";
  for (size_t at = script.find(keyword); at != std::string::npos; at = script.find(keyword, at + 1)) {
    // The keyword must begin a word and be followed by whitespace, so names such as myfunction and
    // an anonymous function( are skipped.
    bool wordStart = at == 0 || !(std::isalnum(static_cast<unsigned char>(script[at - 1])) || script[at - 1] == '_');
    size_t p = at + keyword.size();
    if (!wordStart || p >= script.size() || !std::isspace(static_cast<unsigned char>(script[p]))) continue;
    while (p < script.size() && std::isspace(static_cast<unsigned char>(script[p]))) ++p;
    size_t q = p;
    while (q < script.size() && (std::isalnum(static_cast<unsigned char>(script[q])) || script[q] == '_')) ++q;
    // The name must be followed directly by '(', so "function foo (" or a dotted name like a.b is
    // not recorded; duplicates keep their first position.
    if (q > p && q < script.size() && script[q] == '(') {
      std::string name = script.substr(p, q - p);
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
  }
  // DoAnim is dropped whenever other functions exist, so it appears only when it is the sole
  // function.
  if (names.size() > 1) names.erase(std::remove(names.begin(), names.end(), "DoAnim"), names.end());
  return names;
}

// The prelude the game's sprites load, found in the assets folder that holds the sheet (or ./assets).
bool FindPrelude(const std::string& sheet) {
  std::error_code ec;
  // Searches upward from the sheet file's folder first, then from ./assets and its parents.
  std::vector<fs::path> starts = {fs::absolute(sheet, ec).parent_path(), fs::current_path(ec) / "assets"};
  for (fs::path dir : starts) {
    for (; !dir.empty(); dir = dir.parent_path()) {
      fs::path candidate = dir / kPrelude;
      if (fs::is_regular_file(candidate, ec)) {
        // Maps the prelude's asset name to the file found, under the same name Play's require
        // uses.
        TFileIndex::Instance().Insert(kPrelude, candidate.string());
        return true;
      }
      // The parent of a root path is itself, so without this check the walk would never end.
      if (dir == dir.root_path()) break;
    }
  }
  return false;
}

// Plays one animation as a sprite would and records its steps.
TPlayback Play(const std::string& script, const std::string& name, int frameCount) {
  TPlayback playback;
  playback.name = name;
  int now = 0;
  bool died = false;
  std::vector<TStep> steps;
  {
    TScript lua;
    lua.AttachToTaskList(nullptr);
    lua.OpenMathLibrary();
    // Frame numbers from the script are 1-based; out-of-range numbers are ignored, so every
    // recorded frame is a valid index into sequence.frames.
    lua.RegisterFunction("setCurrentFrame", [&](int number) {
      if (number >= 1 && number <= frameCount && static_cast<int>(steps.size()) < kMaxSteps)
        steps.push_back({number - 1, now, 0});
    });
    lua.RegisterFunction("die", [&] { died = true; });
    lua.RegisterFunction("setAlpha", [](double) {});
    lua.RegisterFunction("fadeout", [](double) {});
    lua.RegisterFunction("fadein", [](double) {});
    // Always returning the lower bound makes each run of a script repeat identically, so a loop
    // can be recognised.
    lua.RegisterFunction("random", [](double low, double) -> double { return low; });
    // The animation runs inside KivAnimSpritePlay, which calls die() once the function returns, so
    // an animation that ends is told apart from one still yielding.
    std::string text = std::string("require(\"") + kPrelude + "\");\n" + script + "\nfunction KivAnimSpritePlay() " +
                       name + "(); die(); end return KivAnimSpritePlay;";
    lua.DoLuaString(text);
    // now is increased before resuming, so a frame set during this resume starts at the new time.
    while (lua.IsYielded() && !died && now < kMaxMilliseconds && static_cast<int>(steps.size()) < kMaxSteps) {
      lua_State* L = lua.GetState();
      // Stops instead of pushing when the Lua stack cannot grow by one slot.
      if (!lua_checkstack(L, 1)) break;
      ++now;
      lua_pushnumber(L, 1);
      if (lua.ResumeCoroutine(1) != 0) break;
    }
    // A run cut off by the time or step limit while still yielded counts as a loop.
    playback.loops = lua.IsYielded() && !died;
  }
  // Each step lasts until the next starts, the last until the final time: starts 0, 100 and 250
  // with now 300 give lengths 100, 150 and 50.
  for (size_t i = 0; i < steps.size(); ++i)
    steps[i].length = (i + 1 < steps.size() ? steps[i + 1].start : now) - steps[i].start;
  if (!playback.loops) {
    playback.steps = std::move(steps);
    return playback;
  }
  // The last step of a loop may be cut short; the shortest repeating period of the rest is one loop.
  if (!steps.empty()) steps.pop_back();
  size_t n = steps.size();
  // Periods go up to half the steps, so a match has been seen at least twice: frames A B A B A
  // give period 2.
  for (size_t period = 1; period <= n / 2; ++period) {
    bool repeats = true;
    for (size_t i = 0; i + period < n && repeats; ++i) repeats = steps[i] == steps[i + period];
    if (repeats) {
      playback.steps.assign(steps.begin(), steps.begin() + static_cast<ptrdiff_t>(period));
      return playback;
    }
  }
  // No period was found, which includes fewer than two remaining steps; the row then shows at most
  // the first 24 steps.
  playback.regular = false;
  playback.steps.assign(steps.begin(), steps.begin() + static_cast<ptrdiff_t>(std::min<size_t>(n, 24)));
  return playback;
}

// --- drawing ---

struct TCanvas {
  TRgbaImage image;

  // Clipped to the canvas; rgb is 0xRRGGBB and each pixel written is made opaque.
  void Fill(int x, int y, int w, int h, uint32_t rgb) {
    for (int yy = std::max(0, y); yy < std::min(image.height, y + h); ++yy)
      for (int xx = std::max(0, x); xx < std::min(image.width, x + w); ++xx) {
        uint8_t* p = image.Row(yy) + xx * 4;
        p[0] = (rgb >> 16) & 255;
        p[1] = (rgb >> 8) & 255;
        p[2] = rgb & 255;
        p[3] = 255;
      }
  }

  // A sheet picture (0xAARRGGBB) laid over the canvas by its alpha.
  void Blit(const TDecodedImage& sheet, int sx, int sy, int w, int h, int dx, int dy, bool mirror, float alpha) {
    for (int y = 0; y < h; ++y) {
      int ty = dy + y;
      if (ty < 0 || ty >= image.height || sy + y < 0 || sy + y >= sheet.height) continue;
      for (int x = 0; x < w; ++x) {
        // Mirroring reverses the columns inside the destination box, so the box keeps its
        // position.
        int tx = dx + (mirror ? w - 1 - x : x);
        if (tx < 0 || tx >= image.width || sx + x < 0 || sx + x >= sheet.width) continue;
        uint32_t c = sheet.At(sx + x, sy + y);
        // Sheet alpha times the frame's alpha; the colour is blended over the canvas, whose own
        // alpha is left as it is.
        float a = static_cast<float>(c >> 24) / 255.0f * alpha;
        if (a <= 0) continue;
        uint8_t* p = image.Row(ty) + tx * 4;
        const float src[3] = {static_cast<float>((c >> 16) & 255), static_cast<float>((c >> 8) & 255),
                              static_cast<float>(c & 255)};
        for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>(std::lround(src[k] * a + p[k] * (1 - a)));
      }
    }
  }

  void Text(const std::string& text, int x, int y, int size, const TColor& colour) {
    TTextGraphic graphic(text, 4096, 0, 0, "fonts/default.mvec", size, colour);
    TTextDrawParams params;
    params.position = {static_cast<float>(x), static_cast<float>(y)};
    // Draws straight into the canvas pixels with a stride of four bytes per pixel.
    graphic.DrawInto({image.pixels.data(), image.width, image.height, image.width * 4}, params);
  }
};

// Averages (scale below 1) or repeats (above 1) pixels; the contact sheet is opaque.
TRgbaImage Resample(const TRgbaImage& in, double scale) {
  TRgbaImage out;
  out.width = std::max(1, static_cast<int>(std::lround(in.width * scale)));
  out.height = std::max(1, static_cast<int>(std::lround(in.height * scale)));
  out.pixels.assign(static_cast<size_t>(out.width) * out.height * 4, 255);
  for (int y = 0; y < out.height; ++y) {
    // Source rows [y0, y1) feed output row y: at scale 0.5 row 3 averages rows 6 and 7; at scale 2
    // row 3 copies row 1 alone.
    int y0 = static_cast<int>(y / scale), y1 = std::max(y0 + 1, std::min(in.height, static_cast<int>((y + 1) / scale)));
    for (int x = 0; x < out.width; ++x) {
      int x0 = static_cast<int>(x / scale),
          x1 = std::max(x0 + 1, std::min(in.width, static_cast<int>((x + 1) / scale)));
      int sum[4] = {0, 0, 0, 0}, count = 0;
      for (int yy = y0; yy < y1 && yy < in.height; ++yy)
        for (int xx = x0; xx < x1 && xx < in.width; ++xx, ++count)
          for (int k = 0; k < 4; ++k) sum[k] += in.Row(yy)[xx * 4 + k];
      // An output pixel that received no source pixels stays white.
      for (int k = 0; k < 4; ++k) out.Row(y)[x * 4 + k] = static_cast<uint8_t>(count ? sum[k] / count : 255);
    }
  }
  return out;
}

std::string Describe(const TPlayback& p) {
  if (p.steps.empty()) return "no frames";
  int low = p.steps.front().length, high = low;
  for (const auto& s : p.steps) {
    low = std::min(low, s.length);
    high = std::max(high, s.length);
  }
  // Produces text such as "3 frames, 80-120 ms, loop" or "1 frame, 0 ms, once".
  std::string text = std::to_string(p.steps.size()) + (p.steps.size() == 1 ? " frame, " : " frames, ");
  text += low == high ? std::to_string(low) + " ms" : std::to_string(low) + "-" + std::to_string(high) + " ms";
  text += p.loops ? (p.regular ? ", loop" : ", loop (irregular)") : ", once";
  return text;
}

}  // namespace

int RunAnimView(const Args& args) {
  std::string file, out;
  double scale = 1.0;
  int columns = 10;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // A flag given as the last argument has no value and falls through to the usage branch.
    bool value = i + 1 < args.size();
    if (a == "--out" && value) {
      out = args[++i];
    } else if (a == "--scale" && value) {
      scale = std::strtod(args[++i].c_str(), nullptr);
    } else if (a == "--columns" && value) {
      columns = std::atoi(args[++i].c_str());
    } else if (a.rfind("--", 0) == 0 || !file.empty()) {
      return Usage();
    } else {
      file = a;
    }
  }
  // Written as a negation so that any scale outside the range is rejected, including NaN and the 0
  // of an unparsable value.
  if (file.empty() || out.empty() || !(scale >= 0.1 && scale <= 4) || columns < 1 || columns > 64) return Usage();

  TAnimationSequence sequence;
  if (!ReadAnimationFile(file, sequence)) return 1;
  // The sheet image path is taken relative to the animation file's folder.
  std::string sheetPath = (fs::path(file).parent_path() / sequence.image).string();
  std::string bytes, reason;
  TDecodedImage sheet;
  if (!ReadDiskFile(sheetPath, bytes, 64u << 20) ||
      !DecodeImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), sheet, reason)) {
    std::fprintf(stderr, "anim view: cannot read the sheet %s%s%s\n", sheetPath.c_str(), reason.empty() ? "" : ": ",
                 reason.c_str());
    return 1;
  }
  if (!FindPrelude(file)) {
    std::fprintf(stderr, "anim view: cannot find %s in an assets folder above %s or in ./assets\n", kPrelude,
                 file.c_str());
    return 1;
  }
  std::vector<std::string> errors;
  // Script failures logged while the animations play are collected and printed after the listener
  // is removed.
  int listener = TEngineLog::Instance().AddListener([&errors](std::string_view message) {
    if (TEngineLog::IsScriptFailure(message)) errors.emplace_back(message);
  });
  std::vector<TPlayback> rows;
  for (const std::string& name : AnimationNames(sequence.script))
    rows.push_back(Play(sequence.script, name, static_cast<int>(sequence.frames.size())));
  TEngineLog::Instance().RemoveListener(listener);
  for (const auto& e : errors) std::fprintf(stderr, "anim view: %s\n", e.c_str());
  if (rows.empty()) {
    std::fprintf(stderr, "anim view: the script of %s defines no animation\n", file.c_str());
    return 1;
  }

  // One cell size for the whole sheet, so every frame stands on the same ground line.
  int left = 0, right = 1, up = 0, down = 1;
  // left and up grow to the largest distance from a registration point to a frame's left and top
  // edge, right and down to its right and bottom edge.
  for (const auto& f : sequence.frames) {
    left = std::max(left, f.regX);
    right = std::max(right, f.w - f.regX);
    up = std::max(up, f.regY);
    down = std::max(down, f.h - f.regY);
  }
  // Each cell adds padding on both sides and a strip at the bottom for the frame number.
  const int cellW = left + right + kPad * 2, cellH = up + down + kPad * 2 + kNumberHeight;
  int lines = 0, widest = 1;
  for (const auto& r : rows) {
    int count = std::max<int>(1, static_cast<int>(r.steps.size()));
    // Rows wrap after columns frames: 23 steps with 10 columns take 3 lines, and a row with no
    // steps still takes one.
    lines += (count + columns - 1) / columns;
    widest = std::max(widest, std::min(count, columns));
  }
  TCanvas canvas;
  canvas.image.width = kLabelWidth + widest * cellW;
  canvas.image.height = lines * cellH;
  if (!ImageSizeAcceptable(canvas.image.width, canvas.image.height)) {
    std::fprintf(stderr, "anim view: the contact sheet would be %dx%d pixels; use fewer columns\n", canvas.image.width,
                 canvas.image.height);
    return 1;
  }
  canvas.image.pixels.assign(static_cast<size_t>(canvas.image.width) * canvas.image.height * 4, 255);
  const TColor ink{0x3B / 255.0f, 0x27 / 255.0f, 0x53 / 255.0f, 1},
      soft{0x7A / 255.0f, 0x6A / 255.0f, 0x94 / 255.0f, 1};
  int y = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    const TPlayback& row = rows[r];
    int count = std::max<int>(1, static_cast<int>(row.steps.size()));
    int height = (count + columns - 1) / columns * cellH;
    // Alternating row backgrounds, a pale label column and a one-pixel separator along the row's
    // bottom.
    canvas.Fill(0, y, canvas.image.width, height, r % 2 ? 0xD9EEF6 : 0xE8F6FA);
    canvas.Fill(0, y, kLabelWidth - 4, height, 0xFFF7E3);
    canvas.Fill(0, y + height - 1, canvas.image.width, 1, 0xB9D3DE);
    canvas.Text(row.name, 10, y + 10, 18, ink);
    canvas.Text(Describe(row), 10, y + 36, 12, soft);
    for (size_t i = 0; i < row.steps.size(); ++i) {
      const TAnimationFrame& f = sequence.frames[static_cast<size_t>(row.steps[i].frame)];
      int cx = kLabelWidth + static_cast<int>(i % columns) * cellW, cy = y + static_cast<int>(i / columns) * cellH;
      // Every frame's registration point is placed on this ground point, so all frames share one
      // ground line.
      int groundX = cx + kPad + left, groundY = cy + kPad + up;
      canvas.Fill(cx + 3, groundY, cellW - 6, 1, 0xA9C8D6);
      canvas.Fill(groundX - 3, groundY, 7, 1, 0x7A6A94);
      canvas.Fill(groundX, groundY - 3, 1, 7, 0x7A6A94);
      bool mirror = f.HasTransform() && f.xform[0] < 0;
      // A mirrored frame's registration point lies w - regX from its left edge: w 40 and regX 10
      // put the box 30 pixels left of the ground point.
      canvas.Blit(sheet, f.x, f.y, f.w, f.h, groundX - (mirror ? f.w - f.regX : f.regX), groundY - f.regY, mirror,
                  f.alpha);
      // Labels are 1-based, like the script's frame numbers.
      canvas.Text(std::to_string(row.steps[i].frame + 1), cx + 4, cy + cellH - kNumberHeight, 11, soft);
    }
    y += height;
  }
  // At scale 1 resampling is skipped and the canvas picture is moved.
  TRgbaImage picture = scale == 1.0 ? std::move(canvas.image) : Resample(canvas.image, scale);
  // The contact sheet is opaque: written without its alpha channel, it is a quarter smaller.
  TDecodedImage opaque;
  opaque.width = picture.width;
  opaque.height = picture.height;
  opaque.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
  for (size_t i = 0; i < opaque.pixels.size(); ++i) {
    const uint8_t* p = picture.pixels.data() + i * 4;
    // Repacks the RGBA bytes as 0xAARRGGBB with full alpha.
    opaque.pixels[i] = 0xff000000u | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
  }
  std::string png;
  if (!EncodePngImage(opaque, false, png) || !WriteDiskFile(out, png)) {
    std::fprintf(stderr, "anim view: cannot write %s\n", out.c_str());
    return 1;
  }
  std::printf("%s: %zu animations, %dx%d pixels\n", out.c_str(), rows.size(), picture.width, picture.height);
  return 0;
}

}  // namespace SunreefTool
