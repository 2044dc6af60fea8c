#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/loop/Engine.h"

namespace Kelt::Ads {

// The service callbacks one view listens to, for its own ad unit only,
// removed when the view goes, so a
// callback queued for a view that is gone reaches no one. The service is part
// of the engine: once the engine is gone there is nothing left to remove.
class AdServiceSubscriptions {
 public:
  AdServiceSubscriptions() = default;
  AdServiceSubscriptions(const AdServiceSubscriptions&) = delete;
  AdServiceSubscriptions& operator=(const AdServiceSubscriptions&) = delete;
  ~AdServiceSubscriptions() {
    if (!engine::Engine::Exists()) return;
    for (const auto& remove : removers_) remove();
  }

  // The listener hears what follows the unit id in the callback.
  template <typename Signal, typename Listener>
  void Add(Signal& signal, std::string adUnit, Listener listener) {
    const int id = signal.Add([adUnit = std::move(adUnit), listener](const std::string& unit, const auto&... rest) {
      if (unit == adUnit) listener(rest...);
    });
    removers_.push_back([&signal, id] { signal.Remove(id); });
  }
  // A callback of the whole service, such as its start.
  template <typename Signal, typename Listener>
  void AddServiceWide(Signal& signal, Listener listener) {
    const int id = signal.Add(std::move(listener));
    removers_.push_back([&signal, id] { signal.Remove(id); });
  }
  bool Empty() const { return removers_.empty(); }

 private:
  std::vector<std::function<void()>> removers_;
};

}  // namespace Kelt::Ads
