// A flush of 200 changed keys, against the same 200 keys each in its own
// transaction, and against a commit of a single row (the floor a durable commit
// costs), run in alternating pairs on the same store.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/common/PairedRatio.h"
#include "engine/store/SqliteSettingsStore.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPairs = 301;
// The per-key baseline makes 200 commits a run.
constexpr int kSlowPairs = 11;

class ScratchStore {
 public:
  ScratchStore() : dir_(fs::temp_directory_path() / ("town-bench-" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    store_ = std::make_unique<engine::SqliteSettingsStore>((dir_ / "settings.db").string());
    for (int i = 0; i < kKeys; ++i) keys_.push_back("Unlock_Item_" + std::to_string(i));
  }
  ~ScratchStore() {
    store_.reset();
    fs::remove_all(dir_);
  }
  engine::SqliteSettingsStore& store() { return *store_; }
  const std::vector<std::string>& keys() const { return keys_; }

  static constexpr int kKeys = 200;

 private:
  fs::path dir_;
  std::unique_ptr<engine::SqliteSettingsStore> store_;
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
