/*
 * Collects the two times of each pair and reports medians, with the ratio's median taken over the
 * per-pair ratios, not from the two sides' medians.
 */
#include "bench/common/PairedRatio.h"

#include <algorithm>

void PairedRatio::Add(double oursNanoseconds, double baselineNanoseconds) {
  ours_.push_back(oursNanoseconds);
  baseline_.push_back(baselineNanoseconds);
  ratios_.push_back(oursNanoseconds / baselineNanoseconds);
}

void PairedRatio::Report(benchmark::State& state) const {
  if (ratios_.empty()) return;
  state.counters["ratio"] = Median(ratios_);
  state.counters["ours_ns"] = Median(ours_);
  state.counters["baseline_ns"] = Median(baseline_);
}

double PairedRatio::Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  // An even count averages the two middle values: 1, 2, 4, 10 gives 3.
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
