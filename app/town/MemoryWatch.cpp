/*
 * Reads the process's resident size from Linux's /proc and keeps the highest reading until a game
 * hour is over, when it is traced and the peak starts again from zero.
 */
#include "app/town/MemoryWatch.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/log/Trace.h"

std::uint64_t MemoryWatch::ResidentKb(const std::string& status) {
  std::istringstream in(status);
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("VmRSS:")) continue;
    std::istringstream value(line.substr(6));
    std::uint64_t kb = 0;
    return value >> kb ? kb : 0;
  }
  return 0;
}

std::uint64_t MemoryWatch::ReadResidentKb() {
  std::ifstream in("/proc/self/status");
  std::ostringstream text;
  text << in.rdbuf();
  return ResidentKb(text.str());
}

void MemoryWatch::Sample(double now) {
  if (now < nextSample_) return;
  nextSample_ = now + 1.0;
  // The hour is closed before the new reading is taken, so a sample at 60.0 s traces hour 1 and
  // counts towards hour 2.
  if (now >= (hour_ + 1) * kSecondsPerGameHour) {
    engine::Trace::Emit("memory", {{"hour", hour_ + 1}, {"peak_rss_kb", peakKb_}});
    ++hour_;
    peakKb_ = 0;
  }
  peakKb_ = std::max(peakKb_, ReadResidentKb());
}
