/*
 * Keeps the callees of one hook in a vector, with each behaviour storing its own index so that
 * removal needs no search. Remove leaves a null hole, which keeps indices steady for a walk in
 * progress, and Tidy later closes the holes.
 */
#include "engine/object/HookList.h"

#include <algorithm>

#include "engine/object/Behaviour.h"
#include "engine/object/ExecutionKey.h"

namespace engine {

void HookList::Add(Behaviour& behaviour) {
  if (behaviour.hookSlots_[slot_] >= 0) return;
  const std::pair<int, std::uint64_t> key = ExecutionKey(behaviour);
  if (key < lastKey_) unsorted_ = true;
  if (!walking_ && holes_ > entries_.size() / 2) Tidy();
  behaviour.hookSlots_[slot_] = static_cast<int>(entries_.size());
  entries_.push_back(&behaviour);
  lastKey_ = key;
}

void HookList::Remove(Behaviour& behaviour) {
  const int index = behaviour.hookSlots_[slot_];
  if (index < 0) return;
  entries_[static_cast<std::size_t>(index)] = nullptr;
  behaviour.hookSlots_[slot_] = -1;
  ++holes_;
}

// Erasing and sorting both move entries, so the stored indices are rewritten last: with [A, null,
// B], B goes from index 2 to 1.
void HookList::Tidy() {
  std::erase(entries_, nullptr);
  holes_ = 0;
  if (unsorted_) std::sort(entries_.begin(), entries_.end(), RunsBefore);
  unsorted_ = false;
  for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i]->hookSlots_[slot_] = static_cast<int>(i);
  lastKey_ = entries_.empty() ? std::pair<int, std::uint64_t>{INT_MIN, 0} : ExecutionKey(*entries_.back());
}

}  // namespace engine
