#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

// Answers dynamic_cast<T*> from a component (or any polymorphic base) by what
// one real cast of the same dynamic class answered before: with g++ every failed
// type_info comparison in a cast is a strcmp of mangled names, and the lookups
// run every frame. Within one dynamic class the T inside sits at the same
// distance from the base asked from, so that distance (or "not a T") is all
// there is to keep. One table per (T, base) for the whole process: it holds
// nothing of any engine.
class CastCache {
 public:
  template <typename T, typename From>
  static T* Cast(From* object);

 private:
  static constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::min();
  struct Entry {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
  };

  // The slot of type: holding its answer, or empty when it was never met.
  Entry& Slot(const std::type_info& type) {
    for (std::size_t i = Hash(type);; i = (i + 1) & (slots_.size() - 1))
      if (slots_[i].type == &type || !slots_[i].type) return slots_[i];
  }
  std::size_t Hash(const std::type_info& type) const {
    const auto key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&type));
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
  }
  void Learn(const std::type_info& type, std::ptrdiff_t offset);
  void Grow();

  template <typename T, typename From>
  static CastCache& TableOf() {
    static CastCache table;
    return table;
  }

  std::vector<Entry> slots_ = std::vector<Entry>(8);
  int shift_ = 61;  // 64 - log2(slots_.size())
  std::size_t used_ = 0;
};

template <typename T, typename From>
T* CastCache::Cast(From* object) {
  if constexpr (std::is_base_of_v<T, From>) {
    return object;
  } else {
    if (!object) return nullptr;
    CastCache& table = TableOf<T, From>();
    const std::type_info& type = typeid(*object);
    const Entry& known = table.Slot(type);
    auto* bytes = reinterpret_cast<char*>(object);
    if (known.type) return known.offset == kNotA ? nullptr : reinterpret_cast<T*>(bytes + known.offset);
    T* found = dynamic_cast<T*>(object);
    table.Learn(type, found ? reinterpret_cast<const char*>(found) - bytes : kNotA);
    return found;
  }
}

}  // namespace engine
