#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/Handle.h"
#include "engine/object/Object.h"

namespace engine {

// A widget's event (a click, a new value, an animation stage). Listeners are
// called in the order added; one removed while the event runs is not called
// after its removal, one added while it runs waits for the next time, and a
// failing one is logged without stopping the others. A listener with an owner
// is dropped once its owner is destroyed. Copying a widget (a template) keeps
// only the method listeners, pointed at the copy when their object was copied.
template <typename... Args>
class UiEvent {
 public:
  using ListenerId = int;
  using Function = std::function<void(Args...)>;

  UiEvent() = default;
  UiEvent(const UiEvent& other) : nextId_(other.nextId_) {
    for (const auto& entry : other.entries_)
      if (entry->persistent && !entry->removed) entries_.push_back(std::make_shared<Entry>(*entry));
  }
  UiEvent& operator=(const UiEvent&) = delete;

  ListenerId AddListener(Function fn) { return Add({}, false, false, [fn = std::move(fn)](Object*, Args... a) { fn(a...); }); }
  ListenerId AddListener(Object& owner, Function fn) {
    return Add(Handle<Object>(&owner), true, false, [fn = std::move(fn)](Object*, Args... a) { fn(a...); });
  }
  template <typename T>
  ListenerId AddListener(T* target, void (T::*method)(Args...)) {
    if (!target) return 0;
    return Add(Handle<Object>(target), true, true,
               [method](Object* o, Args... a) { (static_cast<T*>(o)->*method)(a...); });
  }

  void RemoveListener(ListenerId id) {
    for (auto& entry : entries_)
      if (entry->id == id) entry->removed = true;
    Compact();
  }
  void RemoveAllListeners() {
    for (auto& entry : entries_) entry->removed = true;
    entries_.clear();
  }
  int ListenerCount() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return Callable(*e); }));
  }

  void Invoke(Args... args) {
    const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    for (const auto& entry : snapshot) {
      if (!Callable(*entry)) continue;
      try {
        entry->call(entry->owner.Get(), args...);
      } catch (const std::exception& e) {
        Log::Error(std::string("A user-interface listener failed: ") + e.what());
      } catch (...) {
        Log::Error("A user-interface listener failed");
      }
    }
    Compact();
  }

 private:
  struct Entry {
    ListenerId id;
    Handle<Object> owner;
    bool owned;
    bool persistent;
    std::function<void(Object*, Args...)> call;
    bool removed = false;
  };

  static bool Callable(const Entry& entry) {
    if (entry.removed) return false;
    if (!entry.owned) return true;
    const Object* owner = entry.owner.Get();
    return owner && !owner->IsBeingDestroyed();
  }

  ListenerId Add(Handle<Object> owner, bool owned, bool persistent, std::function<void(Object*, Args...)> call) {
    const ListenerId id = ++nextId_;
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(owner), owned, persistent, std::move(call)}));
    return id;
  }

  void Compact() {
    std::erase_if(entries_, [](const auto& e) { return e->removed || (e->owned && !e->owner); });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  ListenerId nextId_ = 0;
};

}  // namespace engine
