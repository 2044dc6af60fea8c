/*
 * Runs the registered benchmarks through a RatioReporter, with engine logging switched off before
 * any of them starts.
 */
#include <benchmark/benchmark.h>

#include "bench/common/RatioReporter.h"
#include "engine/log/Log.h"

int main(int argc, char** argv) {
  engine::Log::SetEnabled(false);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
