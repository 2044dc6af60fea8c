#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// Pairs every "NAME/ours/..." run with the "NAME/baseline.../..." runs of the
// same arguments and prints one line a pair:
//   NAME/ARGS: RATIO (ours X vs baseline Y)
// A ratio below 1 means ours is faster. A benchmark run several times is
// taken at its median, which a busy machine moves least.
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
    double Median() const;
  };
  static Side& SideOf(std::vector<Side>& sides, const std::string& label);

  std::map<std::string, Side> ours_;
  std::map<std::string, std::vector<Side>> baselines_;
  std::vector<std::string> order_;
};
