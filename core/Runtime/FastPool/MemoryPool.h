#pragma once

#include <concepts>
#include <memory>
#include <mutex>
#include <vector>

#include "core/Runtime/FastPool/IPoolable.h"
#include "engine/log/Log.h"

namespace ZorvGame::Core::Runtime::Pool {

// A thread-safe stack of reusable plain objects. Get hands an object over and
// Free takes it back, each moving sole ownership, so one object can never be
// on the stack twice. The objects themselves are not guarded by the pool.
template <typename T>
  requires std::derived_from<T, IPoolable> && std::default_initializable<T>
class MemoryPool {
 public:
  explicit MemoryPool(int maxCount) {
    if (maxCount <= 0) return;
    _items.reserve(static_cast<std::size_t>(maxCount));
    for (int i = 0; i < maxCount; ++i) _items.push_back(std::make_unique<T>());
  }

  // The most recently freed object, or a new one when none is idle.
  std::unique_ptr<T> Get() {
    std::lock_guard<std::mutex> lock(_sync);
    if (_items.empty()) return std::make_unique<T>();
    std::unique_ptr<T> item = std::move(_items.back());
    _items.pop_back();
    return item;
  }

  // Resets the object and keeps it; the stack grows past its first size
  // when more come back than were taken.
  void Free(std::unique_ptr<T> item) {
    if (!item) {
      engine::Log::Warning("MemoryPool: nothing to free.");
      return;
    }
    std::lock_guard<std::mutex> lock(_sync);
    item->Reset();
    _items.push_back(std::move(item));
  }

 private:
  std::vector<std::unique_ptr<T>> _items;
  std::mutex _sync;
};

}  // namespace ZorvGame::Core::Runtime::Pool
