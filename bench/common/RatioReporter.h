#pragma once

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// Prints one line a comparison timed in pairs (PairedRatio):
//   NAME/ARGS: RATIO (ours X vs baseline Y)
// A ratio below 1 means ours is faster. The ratio is the median of the
// pairs', and any further counters a run sets follow on the line (one ending
// in "_ns" is a time). A run named "NAME/baseline_OTHER/..." is set against
// OTHER. A run that failed prints "NAME: failed: WHY".
class RatioReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  void ReportPaired(const Run& run, const std::string& name);

  std::vector<std::string> lines_;
};
