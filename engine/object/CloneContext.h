#pragma once

#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Object;

// While a hierarchy is being copied, handles that point inside it are moved to
// the matching objects of the copy, as they are in the original.
class CloneContext {
 public:
  CloneContext();
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  static CloneContext* Active();

  void Map(const Object* original, Object* copy) { copies_[original] = copy; }
  bool Covers(const Object* original) const { return inside_.count(original) != 0; }
  void MarkInside(const Object* original) { inside_.insert(original); }
  // Runs once every copy exists.
  void Defer(std::function<void(const CloneContext&)> fixup) { fixups_.push_back(std::move(fixup)); }
  Object* CopyOf(const Object* original) const;
  void Finish();

 private:
  std::unordered_map<const Object*, Object*> copies_;
  std::unordered_set<const Object*> inside_;
  std::vector<std::function<void(const CloneContext&)>> fixups_;
  CloneContext* previous_;
};

}  // namespace engine
