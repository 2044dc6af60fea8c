#pragma once

#include <cstdint>
#include <functional>

namespace enginetest {

// Heap allocations made through operator new, counted only while a piece of
// work runs. This test program replaces the global operator new for it.
class AllocationCount {
 public:
  static std::uint64_t Of(const std::function<void()>& work);
};

}  // namespace enginetest
