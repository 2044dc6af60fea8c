/*
 * Finds overlaps between upright rectangles once per fixed step and reports only what changed.
 * OnFixedStep notes the bodies, moves them, measures the rectangles, compares the new pairs with
 * touching_ and then calls the hooks. bodies_ and rects_ match colliders_ index by index, so
 * colliders_ must not change until the last rectangle has been stored. The new state is in place
 * before the first hook runs, so a hook that registers or unregisters a collider changes the new
 * state and is not overwritten.
 */
#include "engine/physics/Physics2DWorld.h"

#include <algorithm>

#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
Rect Union(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

// A step longer than the collider itself could jump an area: the whole way
// it travelled counts.
bool Jumped(const Rect& from, const Rect& to) {
  // With a width of 1, a move of 3 leaves a gap of 2 between the old and the new place; a move of
  // 1 leaves none and needs no sweep.
  return std::fabs(to.x - from.x) > from.width || std::fabs(to.y - from.y) > from.height;
}
}  // namespace

Physics2DWorld* Physics2DWorld::Find() { return Engine::Exists() ? &Engine::Current().System<Physics2DWorld>() : nullptr; }

void Physics2DWorld::Register(Collider2D& collider) {
  auto same = [&](const Entry& e) { return e.collider == &collider; };
  if (std::any_of(colliders_.begin(), colliders_.end(), same)) return;
  // The first collider with a larger serial marks the place, which keeps the list in creation
  // order even when an old collider is registered again.
  const auto after = std::find_if(colliders_.begin(), colliders_.end(),
                                  [&](const Entry& e) { return e.collider->Serial() > collider.Serial(); });
  // The last place starts as the present one, so the first step does not sweep in from elsewhere.
  colliders_.insert(after, Entry{&collider, collider.WorldRect()});
}

void Physics2DWorld::Unregister(Collider2D& collider) {
  std::erase_if(colliders_, [&](const Entry& e) { return e.collider == &collider; });
  // With its pairs gone no exit can follow, and a collider registered again while still
  // overlapping gets a new enter.
  std::erase_if(touching_, [&](const auto& entry) {
    return entry.second.mover.Get() == &collider || entry.second.other.Get() == &collider;
  });
}

void Physics2DWorld::OnFixedStep(float) {
  // Each collider's body and, once the bodies have moved, its place, found once: both passes below need them.
  bodies_.clear();
  for (const Entry& entry : colliders_) bodies_.push_back(entry.collider->attachedRigidbody());
  MoveBodies();
  rects_.clear();
  for (const Entry& entry : colliders_) rects_.push_back(entry.collider->WorldRect());
  std::map<Key, Pair> now = FindOverlaps();
  std::vector<Pair> enters;
  std::vector<Pair> exits;
  for (const auto& [key, pair] : now)
    if (!touching_.count(key)) enters.push_back(pair);
  // A pair with a destroyed side ends without an exit, as there is no one left to name.
  for (const auto& [key, pair] : touching_)
    if (!now.count(key) && pair.mover && pair.other) exits.push_back(pair);
  touching_ = std::move(now);
  for (std::size_t i = 0; i < colliders_.size(); ++i) colliders_[i].lastRect = rects_[i];
  for (const Pair& pair : enters) {
    if (pair.mover && pair.other) Tell(*pair.mover, *pair.other, true);
    // Asked again because the hook just called may have destroyed either side.
    if (pair.mover && pair.other) Tell(*pair.other, *pair.mover, true);
  }
  for (const Pair& pair : exits) {
    if (pair.mover && pair.other) Tell(*pair.mover, *pair.other, false);
    if (pair.mover && pair.other) Tell(*pair.other, *pair.mover, false);
  }
}

void Physics2DWorld::MoveBodies() {
  for (std::size_t i = 0; i < bodies_.size(); ++i)
    if (Rigidbody2D* body = bodies_[i];
        body && std::find(bodies_.begin(), bodies_.begin() + i, body) == bodies_.begin() + i) {
      // Reached once per body, at its first collider in the list, however many colliders share it.
      if (const auto target = body->TakeMove()) {
        // The target has only x and y, so the depth is read back and kept.
        const Vector3 at = body->transform()->position();
        body->transform()->SetPosition({target->x, target->y, at.z});
      }
    }
}

std::map<Physics2DWorld::Key, Physics2DWorld::Pair> Physics2DWorld::FindOverlaps() const {
  const std::vector<Rigidbody2D*>& bodies = bodies_;
  const std::vector<Rect>& rects = rects_;
  std::map<Key, Pair> found;
  for (std::size_t m = 0; m < colliders_.size(); ++m) {
    // A pair needs at least one collider with a body; two without never meet.
    if (!bodies[m]) continue;
    const Entry& mover = colliders_[m];
    // Only the mover is swept. At width 1, going from x 0 to x 5 tests everything from 0 to 6, so
    // an area at 3 is entered although neither end touches it.
    const Rect reach = Jumped(mover.lastRect, rects[m]) ? Union(mover.lastRect, rects[m]) : rects[m];
    for (std::size_t o = 0; o < colliders_.size(); ++o) {
      const Entry& other = colliders_[o];
      // Two colliders of one body never meet.
      if (o == m || bodies[o] == bodies[m]) continue;
      // Two moving colliders make one pair, kept under the older of them.
      if (bodies[o] && other.collider->Serial() < mover.collider->Serial()) continue;
      if (!reach.Overlaps(rects[o])) continue;
      found.try_emplace(Key{mover.collider->Serial(), other.collider->Serial()},
                        Pair{Handle<Collider2D>(mover.collider), Handle<Collider2D>(other.collider)});
    }
  }
  return found;
}

void Physics2DWorld::Tell(Collider2D& receiver, Collider2D& other, bool enter) {
  GameObject* object = receiver.gameObject();
  if (!object || object->IsPendingDestroy() || !object->activeInHierarchy() || other.IsPendingDestroy()) return;
  for (Behaviour* behaviour : object->GetComponents<Behaviour>()) {
    // A hook may have switched the object off; its remaining behaviours then hear nothing.
    if (!object->activeInHierarchy()) return;
    if (!behaviour->isActiveAndEnabled() || behaviour->IsPendingDestroy()) continue;
    if (enter) World::Call(*behaviour, "OnTriggerEnter2D", [&] { behaviour->OnTriggerEnter2D(other); });
    else World::Call(*behaviour, "OnTriggerExit2D", [&] { behaviour->OnTriggerExit2D(other); });
  }
}

}  // namespace engine
