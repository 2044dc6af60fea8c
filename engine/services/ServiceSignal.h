#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace engine {

// A service callback with its listeners. Emit never calls anyone at once: it
// queues the call on the frame's main-thread queue, and the listeners present
// when it runs hear it, in the order they were added.
template <typename... Args>
class ServiceSignal {
 public:
  using Listener = std::function<void(const Args&...)>;

  ServiceSignal() : listeners_(std::make_shared<std::vector<Entry>>()) {}

  int Add(Listener listener) {
    listeners_->push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  void Remove(int id) { std::erase_if(*listeners_, [id](const Entry& e) { return e.id == id; }); }
  std::size_t size() const { return listeners_->size(); }

  void Emit(Args... args) const {
    if (!Engine::Exists()) {
      Log::Warning("A service callback was dropped: no engine is running");
      return;
    }
    std::weak_ptr<std::vector<Entry>> weak = listeners_;
    Engine::Current().Post([weak, args...] {
      const auto listeners = weak.lock();
      if (!listeners) return;
      const std::vector<Entry> now = *listeners;
      for (const Entry& entry : now)
        if (std::any_of(listeners->begin(), listeners->end(), [&](const Entry& e) { return e.id == entry.id; }))
          entry.listener(args...);
    });
  }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  std::shared_ptr<std::vector<Entry>> listeners_;
  int lastId_ = 0;
};

}  // namespace engine
