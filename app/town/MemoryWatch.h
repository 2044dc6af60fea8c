#pragma once

#include <cstdint>
#include <string>

// Watches the run's resident memory for a soak: sampled once a second of run
// time, and the highest sample of each game hour written as one `memory`
// trace line as the hour ends.
class MemoryWatch {
 public:
  // The HUD's clock runs one game minute a second of run time.
  static constexpr double kSecondsPerGameHour = 60.0;

  // now is the run's time in seconds; called once a frame.
  void Sample(double now);

  // The resident set in kB, from a /proc/self/status text; 0 when it says none.
  static std::uint64_t ResidentKb(const std::string& status);

 private:
  static std::uint64_t ReadResidentKb();

  int hour_ = 0;
  double nextSample_ = 0.0;
  std::uint64_t peakKb_ = 0;
};
