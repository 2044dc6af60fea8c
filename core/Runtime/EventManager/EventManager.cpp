#include "core/Runtime/EventManager/EventManager.h"

#include <algorithm>
#include <functional>


namespace ZorvGame::Core::Runtime::EventManager {

namespace {
std::unordered_map<std::type_index, std::size_t>& ClassIndices() {
  static std::unordered_map<std::type_index, std::size_t> indices;
  return indices;
}
}  // namespace

EventManager& EventManager::Instance() {
  static EventManager bus;
  return bus;
}

std::size_t EventManager::KeyHash::operator()(const Key& key) const {
  std::size_t hash = std::hash<const void*>()(key.object);
  for (unsigned char byte : key.method) hash = hash * 131 + byte;
  return hash;
}

std::size_t EventManager::RegisterClass(const std::type_info& type) {
  auto& indices = ClassIndices();
  return indices.try_emplace(std::type_index(type), indices.size()).first->second;
}

EventManager::Chain* EventManager::ChainOf(const std::type_info& type) const {
  const auto& indices = ClassIndices();
  const auto found = indices.find(std::type_index(type));
  return found == indices.end() ? nullptr : ChainAt(found->second);
}

EventManager::Chain& EventManager::EnsureChain(std::size_t classIndex) {
  if (chains_.size() <= classIndex) chains_.resize(classIndex + 1);
  if (!chains_[classIndex]) chains_[classIndex] = std::make_unique<Chain>();
  return *chains_[classIndex];
}

void EventManager::Add(std::size_t classIndex, Listener listener) {
  const auto found = lookup_.find(listener.key);
  if (found != lookup_.end()) {
    // Another object may have been made where a destroyed one was.
    if (!found->second.owner.Gone()) return;
    Remove(found->second.classIndex, listener.key);
  }
  lookup_.emplace(listener.key, Registration{classIndex, listener.owner});
  EnsureChain(classIndex).listeners.push_back(std::move(listener));
}

void EventManager::Remove(std::size_t classIndex, const Key& key) {
  if (lookup_.erase(key) == 0) return;
  Chain* chain = ChainAt(classIndex);
  if (!chain) return;
  auto& listeners = chain->listeners;
  const auto it = std::find_if(listeners.begin(), listeners.end(), [&key](const Listener& listener) {
    return listener.removedAfter == Listener::kLive && listener.key == key;
  });
  if (it != listeners.end()) Retire(*chain, static_cast<std::size_t>(it - listeners.begin()), raises_);
}

// A raise in progress walks the chain as it stood when it began, so an entry
// is only marked there and erased once no raise of the chain is running.
void EventManager::Retire(Chain& chain, std::size_t index, std::uint64_t lastRaise) {
  if (chain.raising == 0) {
    chain.listeners.erase(chain.listeners.begin() + static_cast<std::ptrdiff_t>(index));
    return;
  }
  chain.listeners[index].removedAfter = lastRaise;
  ++chain.removed;
}

void EventManager::Compact(Chain& chain) {
  std::erase_if(chain.listeners, [](const Listener& listener) { return listener.removedAfter != Listener::kLive; });
  chain.removed = 0;
}

void EventManager::RemoveAllListener() {
  lookup_.clear();
  for (auto& chain : chains_) {
    if (!chain) continue;
    if (chain->raising == 0) {
      chain->listeners.clear();
      continue;
    }
    for (Listener& listener : chain->listeners) {
      if (listener.removedAfter != Listener::kLive) continue;
      listener.removedAfter = raises_;
      ++chain->removed;
    }
  }
}

int EventManager::DelegateLookupCount() const {
  return static_cast<int>(std::count_if(lookup_.begin(), lookup_.end(),
                                        [](const auto& entry) { return !entry.second.owner.Gone(); }));
}

}  // namespace ZorvGame::Core::Runtime::EventManager
