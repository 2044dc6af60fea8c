#include "core/Runtime/EventManager/EventManager.h"

#include <algorithm>
#include <functional>

#include "engine/object/GameObject.h"

namespace ZorvGame::Core::Runtime::EventManager {

namespace {
std::unordered_map<std::type_index, std::size_t>& ClassIndices() {
  static std::unordered_map<std::type_index, std::size_t> indices;
  return indices;
}
}  // namespace

// Counts the raises of a chain in progress; the chain is tidied once the
// outermost of them is over, however it ends.
class EventManager::RaiseScope {
 public:
  explicit RaiseScope(Chain& chain) : chain_(chain) { ++chain_.raising; }
  ~RaiseScope() {
    if (--chain_.raising == 0 && chain_.removed > 0) Compact(chain_);
  }
  RaiseScope(const RaiseScope&) = delete;
  RaiseScope& operator=(const RaiseScope&) = delete;

 private:
  Chain& chain_;
};

EventManager& EventManager::Instance() {
  static EventManager bus;
  return bus;
}

std::size_t EventManager::KeyHash::operator()(const Key& key) const {
  std::size_t hash = std::hash<const void*>()(key.object);
  for (unsigned char byte : key.method) hash = hash * 131 + byte;
  return hash;
}

EventManager::Owner EventManager::Owner::Of(const engine::Object* object) {
  Owner owner;
  if (!object) return owner;
  owner.object = object;
  owner.component = dynamic_cast<const engine::Component*>(object);
  owner.life = object->LifeBlock();
  return owner;
}

bool EventManager::Owner::Gone() const {
  if (!life) return false;
  if (!life->object || object->IsPendingDestroy()) return true;
  const engine::GameObject* gameObject = component ? component->gameObject() : nullptr;
  return gameObject && gameObject->IsPendingDestroy();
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

void EventManager::Dispatch(Chain& chain, const GameEvent& event) {
  const std::size_t count = chain.listeners.size();
  if (count == 0) return;
  const std::uint64_t raise = ++raises_;
  RaiseScope scope(chain);
  for (std::size_t i = 0; i < count; ++i) {
    const Listener& listener = chain.listeners[i];
    if (listener.removedAfter < raise) continue;
    if (listener.owner.Gone()) {
      if (listener.removedAfter == Listener::kLive) {
        lookup_.erase(listener.key);
        Retire(chain, i, 0);
      }
      continue;
    }
    // The call may add listeners and move the list; keep what it needs.
    const Invoker invoke = listener.invoke;
    const Key key = listener.key;
    invoke(const_cast<void*>(key.object), key.method, event);
  }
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
