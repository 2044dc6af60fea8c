#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

// Times ours and a baseline alternately on the same objects (and so the same
// disk), the order flipped every pair so neither side always follows the
// other, and prints one line in the ratio reporter's form:
//   NAME: RATIO (ours X vs baseline Y)
// RATIO is the median of the paired ratios, which a busy machine moves least;
// X and Y are each side's median.
class PairedRuns {
 public:
  template <typename Ours, typename Baseline>
  static void Compare(const std::string& name, int pairs, Ours&& ours, Baseline&& baseline) {
    std::vector<double> oursTimes, baselineTimes, ratios;
    for (int pair = 0; pair < pairs; ++pair) {
      double a = 0, b = 0;
      if (pair % 2 == 0) {
        a = Time(ours);
        b = Time(baseline);
      } else {
        b = Time(baseline);
        a = Time(ours);
      }
      oursTimes.push_back(a);
      baselineTimes.push_back(b);
      ratios.push_back(a / b);
    }
    std::printf("%s: %.2f (ours %.3f us vs baseline %.3f us)\n", name.c_str(), Median(ratios), Median(oursTimes) / 1e3,
                Median(baselineTimes) / 1e3);
    std::fflush(stdout);
  }

 private:
  template <typename Run>
  static double Time(Run& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  }
  static double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
  }
};
