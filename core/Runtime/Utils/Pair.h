/*
 * Holds a key and a value that can be replaced separately; the getters return references into the
 * pair, which must not outlive it.
 */
#pragma once

#include <utility>

namespace ZorvGame::Core::Runtime::Utils {

template <typename TKey, typename TValue>
class Pair {
 public:
  Pair() = default;
  Pair(TKey key, TValue value) : _key(std::move(key)), _value(std::move(value)) {}

  const TKey& Key() const { return _key; }
  void SetKey(TKey key) { _key = std::move(key); }
  const TValue& Value() const { return _value; }
  void SetValue(TValue value) { _value = std::move(value); }

 private:
  // The braces make a default pair of numbers start at zero.
  TKey _key{};
  TValue _value{};
};

}  // namespace ZorvGame::Core::Runtime::Utils
