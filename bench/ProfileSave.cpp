// A full profile save (every unlock, 25 contacts, every job levelled) ends with one
// flush. Against the same keys written one transaction each, and against the
// commit of a single row, the floor any durable save costs; run in alternating
// pairs on the same store.
#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include <benchmark/benchmark.h>

#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Data/Tables/RawHouseData.h"
#include "bench/common/PairedRatio.h"
#include "bench/common/ScratchSettingsStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/store/SqliteSettingsStore.h"

namespace {

constexpr int kContacts = 25;
constexpr int kPairs = 301;
// The per-key baseline makes a commit for every stored key.
constexpr int kSlowPairs = 5;

RawHouseData HouseTable() {
  RawHouseData table;
  for (int id = 0; id < 40; ++id) {
    RawHouse row;
    row.HouseType = id < 20 ? HouseType::House1 : HouseType::House2;
    row.RoomType = static_cast<RoomType>(id % 19);
    row.Id = id;
    table.rawHouses.push_back(row);
  }
  return table;
}

// A long game's profile, on an SQLite store in a scratch folder.
class ScratchProfile {
 public:
  ScratchProfile() {
    engine::SettingsStore::SetCurrent(&store());
    profile_ = std::make_unique<PlayerProfile>(&houses_);
    profile_->Load();
    Fill(*profile_);
    profile_->Save();
  }
  ~ScratchProfile() {
    engine::SettingsStore::SetCurrent(nullptr);
    profile_.reset();
  }

  // A save with something in it changed, as after a round of play.
  void SaveChanged() {
    profile_->Gold += 1;
    profile_->Save();
  }
  engine::SqliteSettingsStore& store() { return scratch_.store(); }

  // What one save writes, captured on an in-memory store.
  engine::MemorySettingsStore SavedValues() {
    engine::MemorySettingsStore memory;
    engine::SettingsStore::SetCurrent(&memory);
    profile_->Save();
    engine::SettingsStore::SetCurrent(&store());
    return memory;
  }

 private:
  // A 64 x 64 portrait, its pixels different for every contact.
  std::shared_ptr<engine::Sprite> Portrait(int seed) {
    auto& texture = textures_.emplace_back(std::make_unique<engine::Texture2D>(64, 64));
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x)
        texture->SetPixel(x, y, engine::Color((x * seed) % 256 / 255.0f, y / 64.0f, 0.5f, 1));
    }
    return std::make_shared<engine::Sprite>(texture.get(), engine::Rect(0, 0, 64, 64), engine::Vector2(0.5f, 0.5f));
  }

  void Fill(PlayerProfile& p) {
    for (auto* list : {&p.Shirts, &p.Pants, &p.Hats, &p.Balo, &p.Pets, &p.Faces, &p.Cars}) {
      std::fill(list->begin(), list->end(), 1);
    }
    for (const auto& entry : EnumTraits<BaloType>::Entries()) p.EquippedBalos.push_back(entry.value);
    for (const auto& entry : EnumTraits<FaceType>::Entries()) p.EquippedFaces.push_back(entry.value);
    for (int i = 0; i < kContacts; ++i) {
      p.AddContact("Friend " + std::to_string(i), "Vietnam", Portrait(i));
    }
    for (auto& [job, progress] : p.JobProgress) progress = JobProgressData(20, 12345);
    for (int& piece : p.BuildHomeProfile->homeItems) piece = 1;
  }

  RawHouseData houses_ = HouseTable();
  std::vector<std::unique_ptr<engine::Texture2D>> textures_;
  ScratchSettingsStore scratch_{"town-bench-profile"};
  std::unique_ptr<PlayerProfile> profile_;
};

void FullSaveAgainstOneRowCommit(benchmark::State& state) {
  ScratchProfile scratch;
  int round = 0;
  PairedRatio::Alternate(
      state, 1, [&] { scratch.SaveChanged(); },
      [&] {
        scratch.store().SetInt("OneRow", ++round);
        benchmark::DoNotOptimize(scratch.store().Flush());
      });
}

// Every stored key written again, one transaction each.
void WriteKeyByKey(engine::SqliteSettingsStore& store, const engine::MemorySettingsStore& saved) {
  for (const auto& [key, value] : saved.Values()) {
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          store.DeleteKey(key);  // so the same value is written again
          if constexpr (std::is_same_v<V, int>) store.SetInt(key, v);
          else if constexpr (std::is_same_v<V, float>) store.SetFloat(key, v);
          else store.SetString(key, v);
        },
        value);
    benchmark::DoNotOptimize(store.Flush());
  }
}

void FullSaveAgainstPerKeyTransactions(benchmark::State& state) {
  ScratchProfile scratch;
  const engine::MemorySettingsStore saved = scratch.SavedValues();
  PairedRatio::Alternate(
      state, 1, [&] { scratch.SaveChanged(); }, [&] { WriteKeyByKey(scratch.store(), saved); });
  state.counters["keys"] = static_cast<double>(saved.Values().size());
}

}  // namespace

// An iteration a pair.
BENCHMARK(FullSaveAgainstOneRowCommit)
    ->Name("ProfileSave/25/baseline_one_row_commit")
    ->UseManualTime()
    ->Iterations(kPairs);
BENCHMARK(FullSaveAgainstPerKeyTransactions)
    ->Name("ProfileSave/25/baseline_per_key_transactions")
    ->UseManualTime()
    ->Iterations(kSlowPairs);
