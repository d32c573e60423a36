/*
 * Keeps one process-wide millisecond clock that reads either steady_clock time minus a start mark,
 * or a stored virtual count. Now and Sleep follow whichever mode is active.
 */
#include "engine/core/EngineTime.h"

#include <chrono>
#include <thread>

namespace Lanternkit {

TEngineTime& TEngineTime::Instance() {
  static TEngineTime time;
  return time;
}

TEngineTime::TEngineTime() : realStart_(RealMs()) {}

uint64_t TEngineTime::RealMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int TEngineTime::Now() const {
  if (virtual_) return static_cast<int>(virtualNow_);
  return static_cast<int>(RealMs() - realStart_);
}

void TEngineTime::UseVirtualClock(int startMs) {
  virtual_ = true;
  virtualNow_ = startMs;
}

void TEngineTime::UseRealClock() {
  // Moves the start mark so real time resumes from the virtual reading. For example, virtual 5000
  // at real 90000 gives a start of 85000, so Now() returns 5000.
  if (virtual_) realStart_ = RealMs() - static_cast<uint64_t>(virtualNow_);
  virtual_ = false;
}

void TEngineTime::Advance(int ms) { virtualNow_ += ms; }
void TEngineTime::SetVirtual(int ms) { virtualNow_ = ms; }

void TEngineTime::Sleep(int ms) {
  if (ms <= 0) return;
  if (virtual_) {
    Advance(ms);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace Lanternkit
