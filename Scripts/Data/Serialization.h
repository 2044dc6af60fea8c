#pragma once

#include <algorithm>
#include <map>
#include <vector>

// A dictionary as two parallel lists, the form it is stored in.
template <typename TKey, typename TValue>
class Serialization {
 public:
  Serialization() = default;

  // Appends every entry, in the dictionary's own order.
  template <typename Dictionary>
  explicit Serialization(const Dictionary& dictionary) {
    for (const auto& [key, value] : dictionary) {
      keys.push_back(key);
      values.push_back(value);
    }
  }

  // Pairs beyond the shorter list are ignored; a later duplicate key replaces an earlier one.
  std::map<TKey, TValue> ToDictionary() const {
    std::map<TKey, TValue> dictionary;
    const std::size_t pairs = std::min(keys.size(), values.size());
    for (std::size_t i = 0; i < pairs; ++i) dictionary.insert_or_assign(keys[i], values[i]);
    return dictionary;
  }

  std::vector<TKey> keys;
  std::vector<TValue> values;
};
