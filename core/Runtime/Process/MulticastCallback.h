#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ZorvGame::Core::Runtime::Process {

// A list of callbacks called together. Add returns the id that removes it.
// Callbacks added or removed while it is being invoked take effect next time,
// except that a removed one is not called after its removal.
template <typename... Args>
class MulticastCallback {
 public:
  using Callback = std::function<void(Args...)>;

  int Add(Callback callback) {
    entries_.push_back({nextId_, std::make_shared<Callback>(std::move(callback))});
    return nextId_++;
  }

  void Remove(int id) {
    std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
  }

  bool Empty() const { return entries_.empty(); }

  void Invoke(Args... args) const {
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& entry : snapshot)
      if (IsListed(entry.id)) (*entry.callback)(args...);
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Callback> callback;
  };

  bool IsListed(int id) const {
    for (const Entry& entry : entries_)
      if (entry.id == id) return true;
    return false;
  }

  std::vector<Entry> entries_;
  int nextId_ = 1;
};

}  // namespace ZorvGame::Core::Runtime::Process
