/*
 * Keeps behaviours sorted by serial number, so that adding and removing can use a binary search.
 * Adding a member twice or removing a non-member changes nothing.
 */
#include "engine/object/LiveSet.h"

#include <algorithm>

#include "engine/object/Behaviour.h"

namespace engine {

namespace {
bool CreatedBefore(const Behaviour* a, const Behaviour* b) { return a->Serial() < b->Serial(); }
}  // namespace

void LiveSet::Add(Behaviour& behaviour) {
  const auto at = std::lower_bound(entries_.begin(), entries_.end(), &behaviour, CreatedBefore);
  if (at != entries_.end() && *at == &behaviour) return;
  // Inserting at the lower bound keeps the order: serial 5 goes between 3 and 7.
  entries_.insert(at, &behaviour);
}

void LiveSet::Remove(const Behaviour& behaviour) {
  const auto at = std::lower_bound(entries_.begin(), entries_.end(), &behaviour, CreatedBefore);
  if (at != entries_.end() && *at == &behaviour) entries_.erase(at);
}

}  // namespace engine
