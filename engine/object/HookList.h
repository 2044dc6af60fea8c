#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;

// The behaviours that take one per-frame hook, walked in execution order (ties
// in creation order). Safe to change while it is walked: an entry removed is
// never called after its removal, an entry added waits for the next walk.
class HookList {
 public:
  explicit HookList(int slot) : slot_(slot) {}

  void Add(Behaviour& behaviour);
  void Remove(Behaviour& behaviour);
  std::size_t Count() const { return entries_.size() - holes_; }

  template <typename Fn>
  void Walk(Fn&& fn) {
    if (!walking_ && (unsorted_ || holes_ > 0)) Tidy();
    const bool outer = !walking_;
    walking_ = true;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i)
      if (Behaviour* behaviour = entries_[i]) fn(*behaviour);
    if (outer) walking_ = false;
  }

 private:
  void Tidy();

  int slot_;
  std::vector<Behaviour*> entries_;
  // Key of the last one appended: it bounds the order of the tail even after
  // that behaviour is removed and freed.
  std::pair<int, std::uint64_t> lastKey_{INT_MIN, 0};
  std::size_t holes_ = 0;
  bool unsorted_ = false;
  bool walking_ = false;
};

}  // namespace engine
