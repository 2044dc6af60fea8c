/*
 * Keeps the bus's registrations in two places that must agree: a chain per event class, which
 * holds the call order, and lookup_, which finds a registration by object and method. Removal
 * drops the lookup entry at once but only marks the listener while its chain is raising, because
 * the raise walks the list by index. Marked entries are erased once the outermost raise ends.
 */
#include "core/Runtime/EventManager/EventManager.h"

#include <algorithm>
#include <functional>


namespace ZorvGame::Core::Runtime::EventManager {

EventManager& EventManager::Instance() {
  static EventManager bus;
  return bus;
}

std::size_t EventManager::KeyHash::operator()(const Key& key) const {
  std::size_t hash = std::hash<const void*>()(key.object);
  for (unsigned char byte : key.method) hash = hash * 131 + byte;
  return hash;
}

EventManager::Chain& EventManager::EnsureChain(const std::type_info& type) {
  auto& chain = chains_[std::type_index(type)];
  // Chains live on the heap and are not erased, so the pointers kept in knownChain_ stay valid
  // when the map grows.
  if (!chain) chain = std::make_unique<Chain>();
  return *chain;
}

EventManager::Chain* EventManager::ChainOf(const std::type_info& type) const {
  const auto found = chains_.find(std::type_index(type));
  return found == chains_.end() ? nullptr : found->second.get();
}

void EventManager::Add(Chain& chain, Listener listener) {
  const auto found = lookup_.find(listener.key);
  if (found != lookup_.end()) {
    // Another object may have been made where a destroyed one was.
    if (!found->second.owner.Gone()) return;
    // The stale entry may sit in another event class's chain; Remove finds that through the
    // lookup.
    Remove(listener.key);
  }
  // The key and owner are copied here before the listener is moved into the list.
  lookup_.emplace(listener.key, Registration{&chain, listener.owner});
  chain.listeners.push_back(std::move(listener));
}

void EventManager::Remove(const Key& key) {
  const auto found = lookup_.find(key);
  if (found == lookup_.end()) return;
  Chain& chain = *found->second.chain;
  lookup_.erase(found);
  const auto it = std::find_if(chain.listeners.begin(), chain.listeners.end(), [&key](const Listener& listener) {
    // A listener removed and added again during a raise leaves a retired entry with the same key,
    // which must not match.
    return listener.markedAt == Listener::kLive && listener.key == key;
  });
  if (it == chain.listeners.end()) return;
  Retire(chain, *it);
  if (!chain.raising) Compact(chain);
}

void EventManager::Retire(Chain& chain, Listener& listener) {
  // Marks count up from 1, so a nested raise that begins at 3 skips entries marked 1 to 3 and
  // still calls one marked 4 during it.
  listener.markedAt = ++chain.marks;
  ++chain.marked;
}

void EventManager::DispatchAfterChange(Chain& chain, const GameEvent& event) {
  // A nested raise must not sweep, since erasing would shift the entries under the outer raise's
  // index.
  if (chain.raising) {
    CallListeners<true>(chain, event);
    return;
  }
  DropListenersOfFreedOwners(chain);
  RaiseOutermost(chain, event);
}

void EventManager::DropListenersOfFreedOwners(Chain& chain) {
  chain.sweptAt = engine::Object::FreedCount();
  for (Listener& listener : chain.listeners) {
    if (!listener.owner.Gone()) continue;
    lookup_.erase(listener.key);
    Retire(chain, listener);
  }
  Compact(chain);
}

void EventManager::Compact(Chain& chain) {
  if (chain.marked == 0) return;
  std::erase_if(chain.listeners, [](const Listener& listener) { return listener.markedAt != Listener::kLive; });
  chain.marked = 0;
}

void EventManager::RemoveAllListener() {
  lookup_.clear();
  for (auto& [type, chain] : chains_) {
    for (Listener& listener : chain->listeners)
      if (listener.markedAt == Listener::kLive) Retire(*chain, listener);
    if (!chain->raising) Compact(*chain);
  }
}

int EventManager::DelegateLookupCount() const {
  return static_cast<int>(std::count_if(lookup_.begin(), lookup_.end(),
                                        [](const auto& entry) { return !entry.second.owner.Gone(); }));
}

}  // namespace ZorvGame::Core::Runtime::EventManager
