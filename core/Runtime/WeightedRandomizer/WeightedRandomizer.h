#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Runtime/WeightedRandomizer/WeightedChance.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"

namespace ZorvGame::Core::Runtime::WeightedRandomization {

// Picks a value with probability proportional to its weight, from the
// engine's shared generator. Totals are 64-bit so many large weights cannot
// overflow; a weight below zero counts as zero.
template <typename T>
class WeightedRandomizer {
 public:
  // A seed other than 0 reseeds the engine's shared generator, for every
  // later draw of the program.
  WeightedRandomizer(int maxValue, int seed) {
    if (maxValue > 0) elementList.reserve(static_cast<std::size_t>(maxValue));
    if (seed != 0) engine::Random::Seed(static_cast<std::uint64_t>(seed));
  }

  const std::vector<WeightedChance<T>>& ElementList() const { return elementList; }

  // Seeding happens only in the constructor.
  void SetSeed(int /*seed*/) {}

  void AddOrUpdateValue(T value, int weight) {
    if (weight < 0) {
      engine::Log::WarningF("WeightedRandomizer: weight {0} is below zero and counts as 0.", weight);
      weight = 0;
    }
    if (WeightedChance<T>* entry = Find(value)) entry->Weight = weight;
    else elementList.emplace_back(std::move(value), weight);
    AdjustWeight();
  }

  int GetWeight(const T& value) const {
    const WeightedChance<T>* entry = Find(value);
    return entry ? entry->Weight : 0;
  }

  std::optional<WeightedChance<T>> TryGetValue(const T& value) const {
    const WeightedChance<T>* entry = Find(value);
    if (!entry) return std::nullopt;
    return *entry;
  }

  void AdjustWeight() {
    totalWeight = 0;
    for (WeightedChance<T>& entry : elementList) {
      totalWeight += entry.Weight;
      entry.AdjustedWeight = totalWeight;
    }
  }

  // The default value of T when nothing can be drawn (no entries, or all of
  // weight zero); no number is drawn then.
  T GetRandom() const {
    if (totalWeight <= 0) return T{};
    const std::int64_t r = DrawBelow(totalWeight);
    for (const WeightedChance<T>& entry : elementList)
      if (r < entry.AdjustedWeight) return entry.Value;
    return T{};
  }

  // The total stays as it was until the next adjustment.
  void ClearElementList() { elementList.clear(); }

  std::int64_t TotalWeight() const { return totalWeight; }

 private:
  static constexpr std::int64_t kDrawBase = std::int64_t{1} << 30;
  static constexpr int kDrawAttempts = 64;

  WeightedChance<T>* Find(const T& value) {
    for (WeightedChance<T>& entry : elementList)
      if (entry.Value == value) return &entry;
    return nullptr;
  }
  const WeightedChance<T>* Find(const T& value) const {
    return const_cast<WeightedRandomizer*>(this)->Find(value);
  }

  // Uniform in [0, total). Totals past the generator's int range are drawn in
  // two parts, redrawn when the pair lands past the total.
  static std::int64_t DrawBelow(std::int64_t total) {
    if (total <= INT32_MAX) return engine::Random::Range(0, static_cast<int>(total));
    const int highParts = static_cast<int>((total - 1) / kDrawBase + 1);
    std::int64_t r = 0;
    for (int attempt = 0; attempt < kDrawAttempts; ++attempt) {
      r = engine::Random::Range(0, highParts) * kDrawBase + engine::Random::Range(0, static_cast<int>(kDrawBase));
      if (r < total) return r;
    }
    return r % total;
  }

  std::vector<WeightedChance<T>> elementList;
  std::int64_t totalWeight = 0;
};

}  // namespace ZorvGame::Core::Runtime::WeightedRandomization
