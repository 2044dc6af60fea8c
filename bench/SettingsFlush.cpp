// A flush of 200 changed keys, against the same 200 keys each in its own
// transaction, and against a commit of a single row (the floor a durable commit
// costs), run in alternating pairs on the same store.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/common/PairedRatio.h"
#include "bench/common/ScratchSettingsStore.h"
#include "engine/store/SqliteSettingsStore.h"

namespace {

constexpr int kPairs = 301;
// The per-key baseline makes 200 commits a run.
constexpr int kSlowPairs = 11;

class ScratchStore {
 public:
  ScratchStore() {
    for (int i = 0; i < kKeys; ++i) keys_.push_back("Unlock_Item_" + std::to_string(i));
  }
  engine::SqliteSettingsStore& store() { return scratch_.store(); }
  const std::vector<std::string>& keys() const { return keys_; }

  static constexpr int kKeys = 200;

 private:
  ScratchSettingsStore scratch_{"town-bench"};
  std::vector<std::string> keys_;
};

// Every key changes at every flush, so each flush writes all 200 rows.
void FlushEveryKey(ScratchStore& scratch, int round) {
  for (const std::string& key : scratch.keys()) scratch.store().SetInt(key, round);
  benchmark::DoNotOptimize(scratch.store().Flush());
}

void FlushAgainstOneRowCommit(benchmark::State& state) {
  ScratchStore scratch;
  int round = 0;
  PairedRatio::Alternate(
      state, 1, [&] { FlushEveryKey(scratch, ++round); },
      [&] {
        scratch.store().SetInt(scratch.keys()[0], ++round);
        benchmark::DoNotOptimize(scratch.store().Flush());
      });
}

void FlushAgainstPerKeyTransactions(benchmark::State& state) {
  ScratchStore scratch;
  int round = 0;
  PairedRatio::Alternate(
      state, 1, [&] { FlushEveryKey(scratch, ++round); },
      [&] {
        ++round;
        for (const std::string& key : scratch.keys()) {
          scratch.store().SetInt(key, round);
          benchmark::DoNotOptimize(scratch.store().Flush());
        }
      });
}

}  // namespace

// An iteration a pair.
BENCHMARK(FlushAgainstOneRowCommit)
    ->Name("StoreFlush/200/baseline_one_row_commit")
    ->UseManualTime()
    ->Iterations(kPairs);
BENCHMARK(FlushAgainstPerKeyTransactions)
    ->Name("StoreFlush/200/baseline_per_key_transactions")
    ->UseManualTime()
    ->Iterations(kSlowPairs);
