// The engine's millisecond time. Normally the monotonic system clock since start; headless runs and
// tests switch to a virtual clock that only moves when told to, so runs are reproducible.
#pragma once

#include <cstdint>

namespace Lanternkit {

class TEngineTime {
 public:
  static TEngineTime& Instance();

  // Engine time in ms since the engine started.
  int Now() const;

  // Virtual clock: time stands still except through Advance/Set.
  void UseVirtualClock(int startMs = 0);
  void UseRealClock();
  bool IsVirtual() const { return virtual_; }
  void Advance(int ms);
  void SetVirtual(int ms);

  // Blocks for ms of real time; on the virtual clock, advances it instead (nothing waits).
  void Sleep(int ms);

  // Real monotonic milliseconds, regardless of the mode (for statistics and benchmarks).
  static uint64_t RealMs();

 private:
  TEngineTime();
  bool virtual_ = false;
  int64_t virtualNow_ = 0;
  uint64_t realStart_ = 0;
};

inline int EngineNow() { return TEngineTime::Instance().Now(); }

}  // namespace Lanternkit
