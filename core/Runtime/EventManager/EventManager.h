#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <typeindex>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/Runtime/EventManager/GameEvent.h"
#include "engine/object/Object.h"

namespace ZorvGame::Core::Runtime::EventManager {

// The event bus. A raise calls, at once, every listener registered for the
// event's exact class, in registration order, as the list stood when the raise
// began. Listeners are an object and one of its methods; the same pair is one
// listener. A listener on a scene object or component is dropped once that
// object is gone at the end of the frame it was destroyed in. A listener that
// throws stops the raise and the failure goes back to the sender.
class EventManager {
 public:
  static EventManager& Instance();

  EventManager(const EventManager&) = delete;
  EventManager& operator=(const EventManager&) = delete;

  template <typename C, std::derived_from<GameEvent> T>
  void AddListener(C* object, void (C::*method)(const T&)) {
    if (!object || !method) return;
    Add(ChainFor<T>(), Listener::For(object, method));
  }

  template <typename C, std::derived_from<GameEvent> T>
  void RemoveListener(C* object, void (C::*method)(const T&)) {
    if (!object || !method) return;
    Remove(Listener::KeyOf(object, method));
  }

  // Told of every raise before its listeners, while it is set (the run's trace).
  using RaiseObserver = void (*)(const GameEvent& event);
  static void SetRaiseObserver(RaiseObserver observer) { observer_ = observer; }

  template <std::derived_from<GameEvent> E>
  void Raise(const E& event) {
    if (observer_) [[unlikely]]
      observer_(event);
    Chain* chain = nullptr;
    if constexpr (std::is_final_v<E>) chain = knownChain_<E>;
    else chain = typeid(event) == typeid(E) ? knownChain_<E> : ChainOf(typeid(event));
    if (chain) Dispatch(*chain, event);
  }

  void RemoveAllListener();
  // Registered listeners whose owner is still alive.
  int DelegateLookupCount() const;

 private:
  using MethodBits = std::array<unsigned char, 2 * sizeof(void*)>;
  using Invoker = void (*)(void* object, MethodBits method, const GameEvent& event);

  struct Key {
    const void* object = nullptr;
    MethodBits method{};
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };

  // The life of the scene object or component behind a listener's object,
  // if it is one: once that is freed the listener is never called again.
  struct Owner {
    std::shared_ptr<engine::Object::Life> life;

    static Owner Of(const engine::Object* object) { return object ? Owner{object->LifeBlock()} : Owner{}; }
    bool Gone() const { return life && !life->object; }
  };

  struct Listener {
    static constexpr std::uint64_t kLive = UINT64_MAX;

    Key key;
    Invoker invoke = nullptr;
    Owner owner;
    // Which mark of its chain retired it; kLive while registered.
    std::uint64_t markedAt = kLive;

    template <typename C, typename T>
    static Key KeyOf(C* object, void (C::*method)(const T&)) {
      static_assert(sizeof(method) <= sizeof(MethodBits));
      Key key;
      key.object = object;
      std::memcpy(key.method.data(), &method, sizeof(method));
      return key;
    }

    template <typename C, typename T>
    static Listener For(C* object, void (C::*method)(const T&)) {
      Listener listener;
      listener.key = KeyOf(object, method);
      listener.invoke = &Invoke<C, T>;
      if constexpr (std::is_base_of_v<engine::Object, C>) listener.owner = Owner::Of(object);
      else if constexpr (std::is_polymorphic_v<C>) listener.owner = Owner::Of(dynamic_cast<const engine::Object*>(object));
      return listener;
    }

    template <typename C, typename T>
    static void Invoke(void* object, MethodBits bits, const GameEvent& event) {
      void (C::*method)(const T&);
      std::memcpy(&method, bits.data(), sizeof(method));
      (static_cast<C*>(object)->*method)(static_cast<const T&>(event));
    }
  };

  // The listeners of one event class. While a raise of it runs, retired
  // entries are only marked, since the raise walks the list as it stood when
  // it began; they are erased once no raise of the chain is running.
  struct Chain {
    std::vector<Listener> listeners;
    std::uint64_t marks = 0;
    std::size_t marked = 0;
    // engine::Object::FreedCount() when listeners of freed owners were last
    // dropped: at the start of an outermost raise.
    std::uint64_t sweptAt = 0;
    bool raising = false;
  };

  struct Registration {
    Chain* chain;
    Owner owner;
  };

  class OutermostRaise;

  EventManager() = default;

  static inline RaiseObserver observer_ = nullptr;

  // There is one bus, so each event class can keep its chain where a raise
  // of that class finds it without a lookup.
  template <typename T>
  static inline Chain* knownChain_ = nullptr;

  template <typename T>
  Chain& ChainFor() {
    if (!knownChain_<T>) knownChain_<T> = &EnsureChain(typeid(T));
    return *knownChain_<T>;
  }
  Chain& EnsureChain(const std::type_info& type);
  Chain* ChainOf(const std::type_info& type) const;

  void Add(Chain& chain, Listener listener);
  void Remove(const Key& key);
  static void Retire(Chain& chain, Listener& listener);
  void DropListenersOfFreedOwners(Chain& chain);
  void Dispatch(Chain& chain, const GameEvent& event);
  void DispatchAfterChange(Chain& chain, const GameEvent& event);
  static void RaiseOutermost(Chain& chain, const GameEvent& event);
  template <bool kNested>
  static void CallListeners(Chain& chain, const GameEvent& event);
  static void Compact(Chain& chain);

  std::unordered_map<std::type_index, std::unique_ptr<Chain>> chains_;
  std::unordered_map<Key, Registration, KeyHash> lookup_;
};

// Marks a chain as being raised for as long as its outermost raise runs; the
// chain is tidied once that is over, however it ends.
class EventManager::OutermostRaise {
 public:
  explicit OutermostRaise(Chain& chain) : chain_(chain) { chain_.raising = true; }
  ~OutermostRaise() {
    chain_.raising = false;
    // Checked here too so a raise that retired nothing makes no call.
    if (chain_.marked > 0) Compact(chain_);
  }
  OutermostRaise(const OutermostRaise&) = delete;
  OutermostRaise& operator=(const OutermostRaise&) = delete;

 private:
  Chain& chain_;
};

// Most raises are outermost with nothing freed since the chain's last one;
// the others take the way out of line.
inline void EventManager::Dispatch(Chain& chain, const GameEvent& event) {
  if (chain.raising || chain.sweptAt != engine::Object::FreedCount()) [[unlikely]] {
    DispatchAfterChange(chain, event);
    return;
  }
  RaiseOutermost(chain, event);
}

inline void EventManager::RaiseOutermost(Chain& chain, const GameEvent& event) {
  if (chain.listeners.empty()) return;
  OutermostRaise scope(chain);
  CallListeners<false>(chain, event);
}

// Outside a raise nothing stays marked, so only a nested raise has entries
// retired before it began to pass over.
template <bool kNested>
void EventManager::CallListeners(Chain& chain, const GameEvent& event) {
  const std::size_t count = chain.listeners.size();
  const std::uint64_t marksBefore = chain.marks;
  const std::uint64_t sweptAt = chain.sweptAt;  // only an outermost raise sweeps
  for (std::size_t i = 0; i < count; ++i) {
    const Listener& listener = chain.listeners[i];
    if (kNested && listener.markedAt <= marksBefore) continue;
    // Objects are freed between frames; one freed during the raise makes the
    // rest of it look at every owner.
    if (engine::Object::FreedCount() != sweptAt) [[unlikely]]
      if (listener.owner.Gone()) continue;
    // The call may add listeners and move the list; take what it needs first.
    const Invoker invoke = listener.invoke;
    void* const object = const_cast<void*>(listener.key.object);
    const MethodBits method = listener.key.method;
    invoke(object, method, event);
  }
}

}  // namespace ZorvGame::Core::Runtime::EventManager
