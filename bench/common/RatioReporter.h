#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// Prints one line a comparison:
//   NAME/ARGS: RATIO (ours X vs baseline Y)
// A ratio below 1 means ours is faster. A run timed in pairs (PairedRatio)
// brings its own ratio, the median of its pairs', and any further counters
// it sets follow on the line (one ending in "_ns" is a time). Otherwise every "NAME/ours/..." run is set
// against the "NAME/baseline.../..." runs of the same arguments, each side
// taken at the median of its runs.
class RatioReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  // Every time measured for one side of one comparison.
  struct Side {
    std::string label;
    std::vector<double> nanoseconds;
  };
  static Side& SideOf(std::vector<Side>& sides, const std::string& label);
  void ReportPaired(const Run& run, const std::string& name);

  std::map<std::string, Side> ours_;
  std::map<std::string, std::vector<Side>> baselines_;
  std::vector<std::string> order_;
  std::vector<std::string> pairedLines_;
};
