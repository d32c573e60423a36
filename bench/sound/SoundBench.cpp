// Sound costs: decoding a stereo stream, decoding plus mixing through the engine's stream path, and the
// spooler and mixer with 16 voices. Rates are in seconds of audio per second of CPU ("x real time").
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/assets/FileSystem.h"
#include "engine/core/EngineContext.h"
#include "engine/sound/OggDataSource.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundInstance.h"
#include "engine/sound/SoundManager.h"

using namespace Lanternkit;

namespace {

std::string Fixture(const std::string& file) {
  std::string logical = "bench/" + file;
  TFileIndex::Instance().Insert(logical, std::string(SUNREEF_SOURCE_DIR) + "/tests/sound/fixtures/" + file);
  return logical;
}

double CpuSeconds(clockid_t clock = CLOCK_PROCESS_CPUTIME_ID) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

// CPU time of this thread only, so other load on the machine does not count.
double ThreadCpuSeconds() { return CpuSeconds(CLOCK_THREAD_CPUTIME_ID); }

std::unique_ptr<TSoundManager> ManualManager() {
  TSoundManagerOptions options;
  options.output = TSoundOutput::Manual;
  options.spoolerThread = false;
  return std::make_unique<TSoundManager>(options);
}

}  // namespace

// vorbisfile decoding of a 44.1 kHz stereo file held in memory, as TSound's in-memory mode does it.
static void BM_DecodeStereoStream(benchmark::State& state) {
  const std::string name = Fixture("music_3s.ogg");
  std::vector<char> buffer(1 << 16);
  double audioSeconds = 0;
  for (auto _ : state) {
    TOggDataSource source;
    source.Open(name, false);
    int64_t position = 0;
    for (long n; (n = source.Read(position, buffer.data(), static_cast<long>(buffer.size()))) > 0;) position += n;
    audioSeconds += static_cast<double>(position) / (source.GetRate() * source.GetChannels() * 2);
  }
  state.counters["x_real_time"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeStereoStream)->Unit(benchmark::kMillisecond);

// One streamed stereo sound from Play to its end: file reads, spooling by halves and mixing.
static void BM_DecodeAndMixOneStream(benchmark::State& state) {
  TEngineContext context;
  auto manager = ManualManager();
  auto sound = TSound::Get(Fixture("music_3s.ogg"));
  std::vector<int16_t> out(2205 * 2);
  double audioSeconds = 0;
  for (auto _ : state) {
    auto instance = sound->Play(false);
    while (instance->IsPlaying()) {
      manager->Update();
      manager->Mixer().Mix(out.data(), 2205);
      audioSeconds += 0.05;
    }
    instance->Stop();
  }
  state.counters["x_real_time"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeAndMixOneStream)->Unit(benchmark::kMillisecond);

// Sixteen looping streamed voices: the cost of one second of output, split into spooler passes
// (decoding) and mixing, in CPU time. ms_per_audio_s / 10 is the percentage of one core.
static void BM_SixteenVoicesOneSecond(benchmark::State& state) {
  TEngineContext context;
  auto manager = ManualManager();
  auto sound = TSound::Get(Fixture("loop_long.ogg"));
  std::vector<std::shared_ptr<TSoundInstance>> voices;
  for (int i = 0; i < 16; ++i) voices.push_back(sound->Play(true));
  std::vector<int16_t> out(2205 * 2);
  double spoolerSeconds = 0, mixerSeconds = 0, audioSeconds = 0;
  for (auto _ : state) {
    for (int pass = 0; pass < 20; ++pass) {
      double t0 = ThreadCpuSeconds();
      manager->Update();
      double t1 = ThreadCpuSeconds();
      manager->Mixer().Mix(out.data(), 2205);
      double t2 = ThreadCpuSeconds();
      spoolerSeconds += t1 - t0;
      mixerSeconds += t2 - t1;
    }
    audioSeconds += 1.0;
  }
  state.counters["spooler_ms_per_audio_s"] = spoolerSeconds * 1000 / audioSeconds;
  state.counters["mixer_ms_per_audio_s"] = mixerSeconds * 1000 / audioSeconds;
}
BENCHMARK(BM_SixteenVoicesOneSecond)->Unit(benchmark::kMillisecond);

// The real arrangement for two seconds of wall time: spooler thread and SDL's audio thread (dummy
// driver unless one is set), 16 looping voices; the process CPU time as a share of one core.
static void BM_LiveSixteenVoicesCpuShare(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  TEngineContext context;
  auto manager = std::make_unique<TSoundManager>();
  auto sound = TSound::Get(Fixture("loop_long.ogg"));
  std::vector<std::shared_ptr<TSoundInstance>> voices;
  for (int i = 0; i < 16; ++i) voices.push_back(sound->Play(true));
  double share = 0;
  for (auto _ : state) {
    double cpu0 = CpuSeconds();
    auto wall0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    share = (CpuSeconds() - cpu0) / wall;
  }
  state.counters["cpu_percent_of_one_core"] = share * 100;
  state.counters["device"] = manager->HasDevice() ? 1 : 0;
  voices.clear();
}
BENCHMARK(BM_LiveSixteenVoicesCpuShare)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
