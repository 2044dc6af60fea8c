#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// Pairs every "NAME/ours/..." run with the "NAME/baseline.../..." runs of the
// same arguments and prints one line a pair:
//   NAME/ARGS: RATIO (ours X vs baseline Y)
// A ratio below 1 means ours is faster.
class RatioReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Side {
    std::string label;
    double nanoseconds = 0.0;
  };
  std::map<std::string, Side> ours_;
  std::map<std::string, std::vector<Side>> baselines_;
  std::vector<std::string> order_;
};
