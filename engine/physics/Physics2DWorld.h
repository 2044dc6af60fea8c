#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/loop/EngineSystem.h"
#include "engine/math/Rect.h"
#include "engine/object/Handle.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class Rigidbody2D;

// The 2D trigger world of the rhythm lanes. Each fixed step it moves the
// bodies where they were told, then tells both sides of every pair that
// began or stopped overlapping: first every enter, then every exit, each in
// the order the moving colliders, then the areas, were created. So a note
// that leaves one area for the next in a step is already in the next when it
// hears it left the first. A collider that is disabled forgets its contacts
// without a word, so a pooled object starts afresh.
class Physics2DWorld : public EngineSystem {
 public:
  static Physics2DWorld* Find();

  void OnFixedStep(float fixedDeltaTime) override;

  void Register(Collider2D& collider);
  void Unregister(Collider2D& collider);

 private:
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  struct Pair {
    Handle<Collider2D> mover;
    Handle<Collider2D> other;
  };
  struct Entry {
    Collider2D* collider;
    Rect lastRect;
  };

  void MoveBodies();
  std::map<Key, Pair> FindOverlaps() const;
  static void Tell(Collider2D& receiver, Collider2D& other, bool enter);

  std::vector<Entry> colliders_;  // in creation order
  std::map<Key, Pair> touching_;
  std::vector<Rigidbody2D*> bodies_;  // this step's, beside colliders_
  std::vector<Rect> rects_;           // this step's after the bodies moved, beside colliders_
};

}  // namespace engine
