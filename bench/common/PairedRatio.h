#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

// Ours and a baseline timed alternately on the same objects, one batch of
// each a pair, so whatever else the machine does falls on both sides of a
// pair alike. The ratio reported is the median of the pairs' ratios, next to
// each side's median time per operation (counters "ratio", "ours_ns" and
// "baseline_ns", which RatioReporter prints).
class PairedRatio {
 public:
  // One pair's times, for benchmarks that time their sides themselves.
  void Add(double oursNanoseconds, double baselineNanoseconds);
  // Sets the counters from the pairs so far.
  void Report(benchmark::State& state) const;

  // A pair an iteration of state: batch calls of ours and batch of baseline,
  // which goes first taking turns. Needs UseManualTime.
  template <typename Ours, typename Baseline>
  static void Alternate(benchmark::State& state, std::int64_t batch, Ours&& ours, Baseline&& baseline) {
    PairedRatio pairs;
    bool oursFirst = true;
    for (auto _ : state) {
      double oursTime = 0;
      double baselineTime = 0;
      if (oursFirst) {
        oursTime = TimeOf(batch, ours);
        baselineTime = TimeOf(batch, baseline);
      } else {
        baselineTime = TimeOf(batch, baseline);
        oursTime = TimeOf(batch, ours);
      }
      oursFirst = !oursFirst;
      pairs.Add(oursTime / static_cast<double>(batch), baselineTime / static_cast<double>(batch));
      state.SetIterationTime((oursTime + baselineTime) * 1e-9);
    }
    pairs.Report(state);
  }

  // Nanoseconds that count calls of fn take.
  template <typename Fn>
  static double TimeOf(std::int64_t count, Fn& fn) {
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i < count; ++i) fn();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  }

  static double Median(std::vector<double> values);

 private:
  std::vector<double> ours_;
  std::vector<double> baseline_;
  std::vector<double> ratios_;
};
