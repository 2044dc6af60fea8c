#include "bench/common/RatioReporter.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "bench/common/PairedRatio.h"

namespace {
std::string Format(double ns) {
  char text[64];
  if (ns >= 1e6) std::snprintf(text, sizeof text, "%.3f ms", ns / 1e6);
  else if (ns >= 1e3) std::snprintf(text, sizeof text, "%.3f us", ns / 1e3);
  else std::snprintf(text, sizeof text, "%.2f ns", ns);
  return text;
}

// "baseline" names no one; "baseline_lambda" names the lambda baseline.
std::string Compared(const std::string& key, const std::string& label) {
  return label == "baseline" ? key : key + " vs " + label.substr(9);
}

const char* const kPairCounters[] = {"ratio", "ours_ns", "baseline_ns"};
}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
    std::istringstream in(run.benchmark_name());
    std::string part;
    std::string key;
    std::string side;
    while (std::getline(in, part, '/')) {
      // Run options ("iterations:3", "manual_time") are not part of what is compared.
      if (part.find(':') != std::string::npos || part == "manual_time" || part == "real_time") continue;
      if (side.empty() && (part == "ours" || part.rfind("baseline", 0) == 0)) {
        side = part;
        continue;
      }
      key += (key.empty() ? "" : "/") + part;
    }
    if (side.empty()) continue;
    if (run.counters.contains("ratio")) {
      ReportPaired(run, Compared(key, side));
      continue;
    }
    const double ns = run.GetAdjustedRealTime() * (run.time_unit == benchmark::kNanosecond    ? 1.0
                                                   : run.time_unit == benchmark::kMicrosecond ? 1e3
                                                   : run.time_unit == benchmark::kMillisecond ? 1e6
                                                                                              : 1e9);
    if (side == "ours") {
      if (!ours_.contains(key)) order_.push_back(key);
      ours_[key].nanoseconds.push_back(ns);
    } else {
      SideOf(baselines_[key], side).nanoseconds.push_back(ns);
    }
  }
}

void RatioReporter::ReportPaired(const Run& run, const std::string& name) {
  const auto counter = [&run](const char* counterName) { return static_cast<double>(run.counters.at(counterName)); };
  std::string line = name + ": ";
  char ratio[32];
  std::snprintf(ratio, sizeof ratio, "%.2f", counter("ratio"));
  line += ratio;
  line += " (ours " + Format(counter("ours_ns")) + " vs baseline " + Format(counter("baseline_ns")) + ")";
  for (const auto& [counterName, value] : run.counters) {
    if (std::find(std::begin(kPairCounters), std::end(kPairCounters), counterName) != std::end(kPairCounters)) continue;
    const double number = value;
    if (counterName.ends_with("_ns")) {
      line += " " + counterName.substr(0, counterName.size() - 3) + " " + Format(number);
      continue;
    }
    char text[64];
    std::snprintf(text, sizeof text, " %s %.4g", counterName.c_str(), number);
    line += text;
  }
  pairedLines_.push_back(line);
}

RatioReporter::Side& RatioReporter::SideOf(std::vector<Side>& sides, const std::string& label) {
  const auto found = std::find_if(sides.begin(), sides.end(), [&label](const Side& side) { return side.label == label; });
  if (found != sides.end()) return *found;
  return sides.emplace_back(Side{label, {}});
}

void RatioReporter::Finalize() {
  for (const std::string& line : pairedLines_) std::printf("%s\n", line.c_str());
  for (const std::string& key : order_) {
    const double ours = PairedRatio::Median(ours_[key].nanoseconds);
    for (const Side& baseline : baselines_[key]) {
      const double theirs = PairedRatio::Median(baseline.nanoseconds);
      std::printf("%s: %.2f (ours %s vs baseline %s)\n", Compared(key, baseline.label).c_str(), ours / theirs,
                  Format(ours).c_str(), Format(theirs).c_str());
    }
  }
  std::fflush(stdout);
}
