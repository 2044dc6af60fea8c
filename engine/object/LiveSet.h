#pragma once

#include <vector>

namespace engine {

class Behaviour;

// The live (active and enabled) behaviours of one class, in creation order,
// kept up to date by the world as they go live and retire, so that finding
// them needs no walk over the scene.
class LiveSet {
 public:
  using Matcher = bool (*)(const Behaviour&);

  explicit LiveSet(Matcher matches) : matches_(matches) {}

  Matcher matcher() const { return matches_; }
  bool Matches(const Behaviour& behaviour) const { return matches_(behaviour); }
  void Add(Behaviour& behaviour);
  void Remove(const Behaviour& behaviour);
  const std::vector<Behaviour*>& Entries() const { return entries_; }

 private:
  Matcher matches_;
  std::vector<Behaviour*> entries_;
};

}  // namespace engine
