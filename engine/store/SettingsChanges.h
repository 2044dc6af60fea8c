#pragma once

#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/store/SettingsValue.h"

namespace engine {

// The changes a settings store has not flushed yet: the entries of its values
// that were set, and the keys that were deleted; a key is in one of the two at
// most. An entry is known by its address, so noting a change compares no text.
// Cleared changes keep their nodes for the next ones, so a store that saves the
// same keys again and again allocates nothing.
class SettingsChanges {
 public:
  using Entry = SettingsValues::value_type;
  using Written = std::unordered_set<const Entry*>;

  // The entry must stay in the store's values until Clear or Deleted.
  void Set(const Entry& entry);
  // Before the entry leaves the store's values.
  void Deleted(const Entry& entry);
  void Clear();

  bool empty() const { return written_.empty() && deleted_.empty(); }
  std::size_t size() const { return written_.size() + deleted_.size(); }
  const Written& written() const { return written_; }
  const std::vector<std::string>& deleted() const { return deleted_; }

 private:
  Written written_;
  std::vector<Written::node_type> spare_;
  std::vector<std::string> deleted_;
};

}  // namespace engine
