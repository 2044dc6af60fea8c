/*
 * Replaces the global new and delete operators so that heap allocations can be counted while a
 * piece of work runs. Each form of new ends in AllocateOrNull, which adds to a shared counter
 * while counting is on, and each form of delete frees the block. AllocationCount::Of clears the
 * counter, switches counting on around the work and returns the total.
 */
#include "tests/engine/AllocationCount.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
// Both start from constants, so they are ready even when another file's static objects allocate
// before main.
bool counting = false;
std::uint64_t counted = 0;

void* AllocateOrNull(std::size_t size, std::size_t alignment) noexcept {
  if (counting) ++counted;
  // Rounds up to a multiple of the alignment, which aligned_alloc may require: 20 bytes at 16
  // become (20 + 15) / 16 * 16 = 32. With alignment 1 the size is unchanged.
  const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
  // malloc already suits alignments up to max_align_t. It may return null for zero bytes, which
  // new must not do, so one byte is requested instead.
  return alignment > alignof(std::max_align_t) ? std::aligned_alloc(alignment, rounded)
                                               : std::malloc(rounded ? rounded : 1);
}

// Turns a null block into the exception that the ordinary forms of new must throw.
void* Allocate(std::size_t size, std::size_t alignment) {
  void* block = AllocateOrNull(size, alignment);
  if (!block) throw std::bad_alloc();
  return block;
}
}  // namespace

// The replacements pair malloc with free themselves; g++ sees only the free
// once they are inlined into a delete expression. Every form is replaced, so
// no block from another allocator reaches these deletes.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) { return Allocate(size, 1); }
void* operator new[](std::size_t size) { return Allocate(size, 1); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
// The nothrow forms skip Allocate, so a failure comes back as null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size, 1); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateOrNull(size, 1); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateOrNull(size, static_cast<std::size_t>(alignment));
}
// free takes blocks from both malloc and aligned_alloc, and ignores null, so size and alignment
// can be disregarded in all of these.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }

namespace enginetest {

// The caller builds the std::function before counting starts, so any allocation for it is left
// out.
std::uint64_t AllocationCount::Of(const std::function<void()>& work) {
  counted = 0;
  counting = true;
  work();
  counting = false;
  return counted;
}

}  // namespace enginetest
