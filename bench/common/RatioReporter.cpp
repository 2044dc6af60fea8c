#include "bench/common/RatioReporter.h"

#include <cstdio>
#include <sstream>

namespace {
std::string Format(double ns) {
  char text[64];
  if (ns >= 1e6) std::snprintf(text, sizeof text, "%.3f ms", ns / 1e6);
  else if (ns >= 1e3) std::snprintf(text, sizeof text, "%.3f us", ns / 1e3);
  else std::snprintf(text, sizeof text, "%.2f ns", ns);
  return text;
}
}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
    std::istringstream in(run.benchmark_name());
    std::string part;
    std::string key;
    std::string side;
    while (std::getline(in, part, '/')) {
      if (side.empty() && (part == "ours" || part.rfind("baseline", 0) == 0)) {
        side = part;
        continue;
      }
      key += (key.empty() ? "" : "/") + part;
    }
    if (side.empty()) continue;
    const double ns = run.GetAdjustedRealTime() * (run.time_unit == benchmark::kNanosecond    ? 1.0
                                                   : run.time_unit == benchmark::kMicrosecond ? 1e3
                                                   : run.time_unit == benchmark::kMillisecond ? 1e6
                                                                                              : 1e9);
    if (side == "ours") {
      ours_[key] = Side{side, ns};
      order_.push_back(key);
    } else {
      baselines_[key].push_back(Side{side, ns});
    }
  }
}

void RatioReporter::Finalize() {
  for (const std::string& key : order_) {
    const Side& ours = ours_[key];
    for (const Side& baseline : baselines_[key]) {
      const std::string name = baseline.label == "baseline" ? key : key + " vs " + baseline.label.substr(9);
      std::printf("%s: %.2f (ours %s vs baseline %s)\n", name.c_str(), ours.nanoseconds / baseline.nanoseconds,
                  Format(ours.nanoseconds).c_str(), Format(baseline.nanoseconds).c_str());
    }
  }
  std::fflush(stdout);
}
