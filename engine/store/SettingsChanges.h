#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/store/SettingsValue.h"

namespace engine {

// The changes a settings store has not flushed yet, by key in key order: a
// value, or none for a delete. Cleared changes keep their nodes for the next
// ones, so a store that saves the same keys again and again allocates nothing.
class SettingsChanges {
 public:
  using Map = std::map<std::string, std::optional<SettingsValue>>;

  void Set(const std::string& key, std::optional<SettingsValue> change);
  void Clear();

  bool empty() const { return changes_.empty(); }
  std::size_t size() const { return changes_.size(); }
  Map::const_iterator begin() const { return changes_.begin(); }
  Map::const_iterator end() const { return changes_.end(); }

 private:
  Map changes_;
  std::vector<Map::node_type> spare_;
};

}  // namespace engine
