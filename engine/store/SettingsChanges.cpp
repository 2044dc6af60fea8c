/*
 * Tracks unsaved settings by entry address and recycles set nodes through spare_, moving them out
 * on Set and back on Deleted or Clear.
 */
#include "engine/store/SettingsChanges.h"

#include <algorithm>
#include <utility>

namespace engine {

void SettingsChanges::Set(const Entry& entry) {
  // A key set again after deletion must no longer count as deleted.
  if (!deleted_.empty()) std::erase(deleted_, entry.first);
  if (spare_.empty()) {
    written_.insert(&entry);
    return;
  }
  // Checked before a spare node is taken, since inserting a duplicate would fail and lose that
  // node.
  if (written_.count(&entry) != 0) return;
  Written::node_type node = std::move(spare_.back());
  spare_.pop_back();
  node.value() = &entry;
  written_.insert(std::move(node));
}

void SettingsChanges::Deleted(const Entry& entry) {
  // The address is the lookup key, so this must run while the entry still exists.
  if (Written::node_type node = written_.extract(&entry)) spare_.push_back(std::move(node));
  if (std::find(deleted_.begin(), deleted_.end(), entry.first) == deleted_.end()) deleted_.push_back(entry.first);
}

void SettingsChanges::Clear() {
  while (!written_.empty()) spare_.push_back(written_.extract(written_.begin()));
  deleted_.clear();
}

}  // namespace engine
