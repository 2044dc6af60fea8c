#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/Runtime/EventManager/GameEvent.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"

namespace ZorvGame::Core::Runtime::EventManager {

// The event bus. A raise calls, at once, every listener registered for the
// event's exact class, in registration order, as the list stood when the raise
// began. Listeners are an object and one of its methods; the same pair is one
// listener. A listener on a scene object or component is dropped once that
// object is destroyed. A listener that throws stops the raise and the failure
// goes back to the sender.
class EventManager {
 public:
  static EventManager& Instance();

  EventManager(const EventManager&) = delete;
  EventManager& operator=(const EventManager&) = delete;

  template <typename C, std::derived_from<GameEvent> T>
  void AddListener(C* object, void (C::*method)(const T&)) {
    if (!object || !method) return;
    Add(ClassIndexOf<T>(), Listener::For(object, method));
  }

  template <typename C, std::derived_from<GameEvent> T>
  void RemoveListener(C* object, void (C::*method)(const T&)) {
    if (!object || !method) return;
    Remove(ClassIndexOf<T>(), Listener::KeyOf(object, method));
  }

  template <std::derived_from<GameEvent> E>
  void Raise(const E& event) {
    const std::type_info& actual = typeid(event);
    Chain* chain = actual == typeid(E) ? ChainAt(ClassIndexOf<E>()) : ChainOf(actual);
    if (chain) Dispatch(*chain, event);
  }

  void RemoveAllListener();
  // Registered listeners whose owner is still alive.
  int DelegateLookupCount() const;

 private:
  using MethodBits = std::array<unsigned char, 2 * sizeof(void*)>;
  using Invoker = void (*)(void* object, const MethodBits& method, const GameEvent& event);

  struct Key {
    const void* object = nullptr;
    MethodBits method{};
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };

  // The scene object or component behind a listener's object, if it is one.
  struct Owner {
    const engine::Object* object = nullptr;
    const engine::Component* component = nullptr;
    std::shared_ptr<engine::Object::Life> life;

    static Owner Of(const engine::Object* object);
    bool Gone() const;
  };

  struct Listener {
    static constexpr std::uint64_t kLive = UINT64_MAX;

    Key key;
    Invoker invoke = nullptr;
    Owner owner;
    // The last raise that still calls it once removed; kLive while registered.
    std::uint64_t removedAfter = kLive;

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
    static void Invoke(void* object, const MethodBits& bits, const GameEvent& event) {
      void (C::*method)(const T&);
      std::memcpy(&method, bits.data(), sizeof(method));
      (static_cast<C*>(object)->*method)(static_cast<const T&>(event));
    }
  };

  struct Chain {
    std::vector<Listener> listeners;
    std::size_t removed = 0;
    int raising = 0;
  };

  struct Registration {
    std::size_t classIndex;
    Owner owner;
  };

  class RaiseScope;

  EventManager() = default;

  template <typename T>
  static std::size_t ClassIndexOf() {
    static const std::size_t index = RegisterClass(typeid(T));
    return index;
  }
  static std::size_t RegisterClass(const std::type_info& type);

  Chain* ChainAt(std::size_t classIndex) const {
    return classIndex < chains_.size() ? chains_[classIndex].get() : nullptr;
  }
  Chain* ChainOf(const std::type_info& type) const;
  Chain& EnsureChain(std::size_t classIndex);

  void Add(std::size_t classIndex, Listener listener);
  void Remove(std::size_t classIndex, const Key& key);
  void Retire(Chain& chain, std::size_t index, std::uint64_t lastRaise);
  void Dispatch(Chain& chain, const GameEvent& event);
  static void Compact(Chain& chain);

  std::vector<std::unique_ptr<Chain>> chains_;
  std::unordered_map<Key, Registration, KeyHash> lookup_;
  std::uint64_t raises_ = 0;
};

}  // namespace ZorvGame::Core::Runtime::EventManager
