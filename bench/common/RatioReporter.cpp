#include "bench/common/RatioReporter.h"

#include <algorithm>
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
      if (part.rfind("repeats:", 0) == 0) continue;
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
      if (!ours_.contains(key)) order_.push_back(key);
      ours_[key].nanoseconds.push_back(ns);
    } else {
      SideOf(baselines_[key], side).nanoseconds.push_back(ns);
    }
  }
}

double RatioReporter::Side::Median() const {
  std::vector<double> sorted = nanoseconds;
  std::sort(sorted.begin(), sorted.end());
  const std::size_t middle = sorted.size() / 2;
  return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

RatioReporter::Side& RatioReporter::SideOf(std::vector<Side>& sides, const std::string& label) {
  const auto found = std::find_if(sides.begin(), sides.end(), [&label](const Side& side) { return side.label == label; });
  if (found != sides.end()) return *found;
  return sides.emplace_back(Side{label, {}});
}

void RatioReporter::Finalize() {
  for (const std::string& key : order_) {
    const double ours = ours_[key].Median();
    for (const Side& baseline : baselines_[key]) {
      const std::string name = baseline.label == "baseline" ? key : key + " vs " + baseline.label.substr(9);
      const double theirs = baseline.Median();
      std::printf("%s: %.2f (ours %s vs baseline %s)\n", name.c_str(), ours / theirs, Format(ours).c_str(),
                  Format(theirs).c_str());
    }
  }
  std::fflush(stdout);
}
