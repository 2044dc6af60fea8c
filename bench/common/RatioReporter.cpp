/*
 * Turns finished benchmark runs into text lines and prints them together at the end. ReportRuns
 * splits each run's name into what is compared and which baseline it is set against, then
 * ReportPaired formats the run's counters into a line. Both failures and results go into lines_,
 * so they come out in the order reported when Finalize writes them.
 */
#include "bench/common/RatioReporter.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace {
std::string Format(double ns) {
  char text[64];
  // The unit is picked before rounding, so 999.999 prints as "1000.00 ns" and 1000 as "1.000 us".
  if (ns >= 1e6) std::snprintf(text, sizeof text, "%.3f ms", ns / 1e6);
  else if (ns >= 1e3) std::snprintf(text, sizeof text, "%.3f us", ns / 1e3);
  else std::snprintf(text, sizeof text, "%.2f ns", ns);
  return text;
}

// "baseline" names no one; "baseline_lambda" names the lambda baseline.
std::string Compared(const std::string& key, const std::string& label) {
  // 9 is the length of "baseline_", so "baseline_lambda" leaves "lambda".
  return label == "baseline" ? key : key + " vs " + label.substr(9);
}

const char* const kPairCounters[] = {"ratio", "ours_ns", "baseline_ns"};
}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // A run that failed says why, in place of the ratio it could not measure.
    if (run.error_occurred) {
      lines_.push_back(run.benchmark_name() + ": failed: " + run.error_message);
      continue;
    }
    // Aggregates over repetitions are passed over, so only measured runs give a line.
    if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
    std::istringstream in(run.benchmark_name());
    std::string part;
    std::string key;
    std::string side;
    while (std::getline(in, part, '/')) {
      // Run options ("iterations:3", "manual_time") are not part of what is compared.
      if (part.find(':') != std::string::npos || part == "manual_time" || part == "real_time") continue;
      // The first part starting with "baseline" is taken out of the key:
      // "Find/baseline_map/100/iterations:3" becomes "Find/100" against "baseline_map" and prints
      // as "Find/100 vs map".
      if (side.empty() && part.rfind("baseline", 0) == 0) {
        side = part;
        continue;
      }
      key += (key.empty() ? "" : "/") + part;
    }
    if (side.empty() || !run.counters.contains("ratio")) continue;
    ReportPaired(run, Compared(key, side));
  }
}

void RatioReporter::ReportPaired(const Run& run, const std::string& name) {
  // at() throws on a missing counter; PairedRatio::Report sets all three together.
  const auto counter = [&run](const char* counterName) { return static_cast<double>(run.counters.at(counterName)); };
  std::string line = name + ": ";
  char ratio[32];
  std::snprintf(ratio, sizeof ratio, "%.2f", counter("ratio"));
  line += ratio;
  line += " (ours " + Format(counter("ours_ns")) + " vs baseline " + Format(counter("baseline_ns")) + ")";
  for (const auto& [counterName, value] : run.counters) {
    if (std::find(std::begin(kPairCounters), std::end(kPairCounters), counterName) != std::end(kPairCounters)) continue;
    const double number = value;
    // The suffix is dropped and the unit chosen by size: "wait_ns" at 1500 adds " wait 1.500 us".
    if (counterName.ends_with("_ns")) {
      line += " " + counterName.substr(0, counterName.size() - 3) + " " + Format(number);
      continue;
    }
    char text[64];
    std::snprintf(text, sizeof text, " %s %.4g", counterName.c_str(), number);
    line += text;
  }
  lines_.push_back(line);
}

void RatioReporter::Finalize() {
  for (const std::string& line : lines_) std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}
