// A profile save: one flush of 200 changed keys, against the same 200 keys each
// in its own transaction, and against a commit of a single row (the floor a
// durable commit costs).
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/store/SqliteSettingsStore.h"

namespace {

namespace fs = std::filesystem;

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

void OneFlush(benchmark::State& state) {
  ScratchStore scratch;
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (const std::string& key : scratch.keys()) scratch.store().SetInt(key, round);
    benchmark::DoNotOptimize(scratch.store().Flush());
  }
}

void FlushPerKey(benchmark::State& state) {
  ScratchStore scratch;
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (const std::string& key : scratch.keys()) {
      scratch.store().SetInt(key, round);
      benchmark::DoNotOptimize(scratch.store().Flush());
    }
  }
}

void OneRow(benchmark::State& state) {
  ScratchStore scratch;
  int round = 0;
  for (auto _ : state) {
    scratch.store().SetInt(scratch.keys()[0], ++round);
    benchmark::DoNotOptimize(scratch.store().Flush());
  }
}

}  // namespace

BENCHMARK(OneFlush)->Name("StoreFlush/ours/200")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(FlushPerKey)->Name("StoreFlush/baseline_per_key_transactions/200")->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(OneRow)->Name("StoreFlush/baseline_one_row_commit/200")->Unit(benchmark::kMicrosecond)->UseRealTime();
