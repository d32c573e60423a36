// sunreef-tool play: decodes and mixes a sound through the engine's own sound path (decoder, stream
// buffers, spooler, resampler, mixer) into a 16-bit stereo WAV file.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/FileSystem.h"
#include "engine/core/EngineContext.h"
#include "engine/core/LittleEndian.h"
#include "engine/core/Log.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundInstance.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/SoundStream.h"
#include "tools/sunreef-tool/ToolCommand.h"

namespace {

using namespace Lanternkit;

// Caps both --loop and the length of an unlooped mix.
constexpr double kMaxSeconds = 3600.0;  // a runaway stream must not fill the disk

// Writes a 44-byte PCM header and then the interleaved left and right samples; each sample is 2
// bytes and each frame 4, so at 44100 Hz the byte rate field is 176400 and the RIFF size is 36
// plus the data bytes.
bool WriteWav(const std::string& path, const std::vector<int16_t>& stereo, int rate) {
  std::string header;
  const uint32_t dataBytes = static_cast<uint32_t>(stereo.size() * 2);
  header += "RIFF";
  AppendLE32(header, 36 + dataBytes);
  header += "WAVEfmt ";
  AppendLE32(header, 16);
  AppendLE16(header, 1);  // PCM
  AppendLE16(header, 2);  // channels
  AppendLE32(header, static_cast<uint32_t>(rate));
  AppendLE32(header, static_cast<uint32_t>(rate) * 4);
  AppendLE16(header, 4);
  AppendLE16(header, 16);
  header += "data";
  AppendLE32(header, dataBytes);
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(header.data(), 1, header.size(), file) == header.size();
  for (int16_t sample : stereo) {  // little-endian whatever the host
    unsigned char bytes[2] = {static_cast<unsigned char>(sample & 0xFF),
                              static_cast<unsigned char>((static_cast<uint16_t>(sample) >> 8) & 0xFF)};
    ok = ok && std::fwrite(bytes, 1, 2, file) == 2;
  }
  // Every write and the close itself must succeed, so an error that only shows when buffered bytes
  // are flushed also fails the call.
  return std::fclose(file) == 0 && ok;
}

bool ParseNumber(const std::string& text, double& value) {
  char* end = nullptr;
  errno = 0;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && errno == 0 && end && *end == '\0' && std::isfinite(value);
}

int Usage() {
  std::fprintf(stderr,
               "usage: sunreef-tool play FILE.ogg --out FILE.wav [--rate HZ] [--volume V] [--loop SECONDS]\n"
               "Decodes and mixes FILE.ogg as the game would and writes 16-bit stereo at HZ (44100).\n");
  return 2;
}

int RunPlay(const SunreefTool::Args& args) {
  std::string input, output;
  double rate = 44100, volume = 1.0, loopSeconds = 0;
  // An option takes the next argument only when one exists; otherwise it falls through and, not
  // being a bare word, ends in the usage, as does a second bare word after the input.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    bool hasValue = i + 1 < args.size();
    if (arg == "--out" && hasValue) {
      output = args[++i];
    } else if (arg == "--rate" && hasValue) {
      if (!ParseNumber(args[++i], rate) || rate < 1000 || rate > 384000) return Usage();
    } else if (arg == "--volume" && hasValue) {
      if (!ParseNumber(args[++i], volume)) return Usage();
    } else if (arg == "--loop" && hasValue) {
      // --loop must be above 0 and at most kMaxSeconds; without it the sound plays once.
      if (!ParseNumber(args[++i], loopSeconds) || loopSeconds <= 0 || loopSeconds > kMaxSeconds) return Usage();
    } else if (input.empty() && arg.substr(0, 2) != "--") {
      input = arg;
    } else {
      return Usage();
    }
  }
  if (input.empty() || output.empty()) return Usage();
  std::error_code ec;
  std::string physical = std::filesystem::absolute(input, ec).string();
  if (ec || !std::filesystem::is_regular_file(physical, ec)) {
    std::fprintf(stderr, "play: cannot read %s\n", input.c_str());
    return 1;
  }

  TEngineLog::Instance().SetMirrorToStderr(true);
  // The file enters the engine's file index under a logical name, like any asset.
  const std::string logical = "sunreef-tool/play/" + std::filesystem::path(physical).filename().string();
  TFileIndex::Instance().Insert(logical, physical);

  TEngineContext context;
  TSoundManagerOptions options;
  // With manual output and no spooler thread nothing is decoded or mixed except in the loop below,
  // which calls Update and Mix itself.
  options.output = TSoundOutput::Manual;
  options.spoolerThread = false;
  options.deviceRate = static_cast<int>(rate);
  TSoundManager manager(options);
  manager.SetMasterVolume(static_cast<float>(volume));
  auto sound = TSound::Get(logical);
  // Looping is requested only with --loop; a name the engine cannot load gives no instance.
  auto instance = sound ? sound->Play(loopSeconds > 0) : nullptr;
  // Flushed before the check so the engine's own reason for refusing the sound is printed first.
  manager.FlushLog();
  if (!instance) {
    std::fprintf(stderr, "play: %s is not a playable sound\n", input.c_str());
    return 1;
  }

  // The spooler's rhythm: a pass, then 50 ms of mixing.
  const size_t step = static_cast<size_t>(rate) / 20;
  // step is rate/20 frames, 2205 at 44100 Hz; the limit is the loop length or kMaxSeconds in
  // frames, so --loop 2 at 44100 Hz stops after 88200 frames, 40 steps.
  const size_t limit = static_cast<size_t>((loopSeconds > 0 ? loopSeconds : kMaxSeconds) * rate);
  std::vector<int16_t> pcm;
  std::vector<int16_t> chunk(step * 2);
  size_t frames = 0;
  while (instance->IsPlaying() && frames < limit) {
    // The last chunk is shortened so frames never passes limit; chunk holds two samples per frame.
    size_t n = std::min(step, limit - frames);
    manager.Update();
    manager.Mixer().Mix(chunk.data(), static_cast<int>(n));
    pcm.insert(pcm.end(), chunk.begin(), chunk.begin() + n * 2);
    frames += n;
  }
  // Exactly the frames the sound produced: the last chunk may run past its end.
  uint64_t produced = instance->GetStream().PlayedDeviceFrames();
  // The stream counts the device frames it really played; when the sound ends partway through a
  // chunk, the rest of that chunk is cut so the WAV ends with the sound.
  if (produced < frames) pcm.resize(static_cast<size_t>(produced) * 2);
  manager.FlushLog();
  if (!WriteWav(output, pcm, static_cast<int>(rate))) {
    std::fprintf(stderr, "play: cannot write %s\n", output.c_str());
    return 1;
  }
  std::printf("%s: %zu frames at %d Hz (%.3f s)\n", output.c_str(), pcm.size() / 2, static_cast<int>(rate),
              static_cast<double>(pcm.size() / 2) / rate);
  return 0;
}

}  // namespace

SUNREEF_TOOL_COMMAND(play, "play", "FILE.ogg --out FILE.wav [--rate HZ] [--volume V] [--loop SECONDS]",
                     "decode and mix a sound through the engine's sound path into a WAV file", RunPlay);
