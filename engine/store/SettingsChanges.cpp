#include "engine/store/SettingsChanges.h"

#include <utility>

namespace engine {

void SettingsChanges::Set(const std::string& key, std::optional<SettingsValue> change) {
  const auto at = changes_.lower_bound(key);
  if (at != changes_.end() && at->first == key) {
    at->second = std::move(change);
    return;
  }
  if (spare_.empty()) {
    changes_.emplace_hint(at, key, std::move(change));
    return;
  }
  Map::node_type node = std::move(spare_.back());
  spare_.pop_back();
  node.key() = key;
  node.mapped() = std::move(change);
  changes_.insert(at, std::move(node));
}

void SettingsChanges::Clear() {
  while (!changes_.empty()) spare_.push_back(changes_.extract(changes_.begin()));
}

}  // namespace engine
