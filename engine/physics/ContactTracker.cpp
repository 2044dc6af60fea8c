/*
 * Turns reported touches into enter, stay and exit calls on behaviours. Touch gathers pairs in
 * current_; Deliver compares them with previous_, queues the events, makes the new pairs the
 * previous ones, and only then calls out. Trigger pairs get all three events, solid pairs only an
 * enter. Map nodes go back to spare_ with their contact storage, so events carry their contacts in
 * contacts_ instead of pointing into pairs.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <array>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
constexpr std::size_t kSpareBatch = 64;
constexpr std::size_t kManifoldPoints = 4;  // the most one contact manifold holds
}  // namespace

ContactTracker::Key ContactTracker::KeyOf(const Collider& a, const Collider& b) {
  // Ordering by serial gives a pair one key whichever way it is reported: serials 7 and 3 give {3,
  // 7} both ways.
  return a.Serial() < b.Serial() ? Key{a.Serial(), b.Serial()} : Key{b.Serial(), a.Serial()};
}

void ContactTracker::Touch(Collider& a, Collider& b, bool trigger, std::span<const ContactPoint> contacts,
                           Vector3 relativeVelocity) {
  // The stored a is the collider with the lower serial. When the arguments come the other way
  // round, velocity and normals are negated to match.
  const bool swap = b.Serial() < a.Serial();
  if (swap) relativeVelocity = -relativeVelocity;
  const Key key = KeyOf(a, b);
  auto it = current_.find(key);
  // The trigger flag and velocity come from the first touch of a pair; later touches before the
  // next delivery only add contacts.
  if (it == current_.end()) {
    it = Add(key);
    Pair& pair = it->second;
    pair.a = Handle<Collider>(swap ? &b : &a);
    pair.b = Handle<Collider>(swap ? &a : &b);
    pair.trigger = trigger;
    pair.relativeVelocity = relativeVelocity;
  }
  std::vector<ContactPoint>& kept = it->second.contacts;
  for (ContactPoint point : contacts) {
    if (swap) point.normal = -point.normal;
    kept.push_back(point);
  }
}

// A new pair, in a spare node. Spare nodes come in batches, the first enough
// for a town's cars and walls, then as large as the pairs already held, so
// that a growing scene soon stops asking for more.
ContactTracker::Pairs::iterator ContactTracker::Add(const Key& key) {
  // With 40 pairs held a batch is 64 nodes; with 200 held it is 200.
  if (spare_.empty()) AddSpareNodes(std::max(kSpareBatch, current_.size() + previous_.size()));
  Pairs::node_type node = std::move(spare_.back());
  spare_.pop_back();
  // A key can be changed only while its node is outside the map. Touch has just found this key
  // missing, so the insert takes the node.
  node.key() = key;
  return current_.insert(std::move(node)).position;
}

void ContactTracker::AddSpareNodes(std::size_t count) {
  Pairs made;
  // These keys only have to differ from each other while the nodes are made; Add overwrites them.
  for (std::size_t i = 0; i < count; ++i) made.try_emplace(Key{i, 0}).first->second.contacts.reserve(kManifoldPoints);
  // Any node may come to rest in spare_ or kept_, and a delivery sends at
  // most one event of each kind per pair.
  const std::size_t pairs = current_.size() + previous_.size() + spare_.size() + count;
  for (auto* nodes : {&spare_, &kept_}) nodes->reserve(pairs);
  while (!made.empty()) spare_.push_back(made.extract(made.begin()));
  for (auto* list : {&enters_, &stays_, &exits_}) list->reserve(pairs);
  contacts_.reserve(pairs * kManifoldPoints);
  flipped_.reserve(kManifoldPoints);
}

// Answers for touches since the last Deliver, which leaves current_ empty before it sends
// anything.
bool ContactTracker::Touched(const Collider& a, const Collider& b) const { return current_.count(KeyOf(a, b)) != 0; }

void ContactTracker::Deliver(const std::function<bool(const Collider&)>& inWorld) {
  enters_.clear();
  stays_.clear();
  exits_.clear();
  contacts_.clear();
  for (auto it = previous_.begin(); it != previous_.end();) {
    // Taken first because extracting the node would leave no way to step on from it.
    const auto next = std::next(it);
    const auto& [key, pair] = *it;
    // A pair with a collider out of the world is set aside without an event. It stays remembered,
    // so on its return it gets a stay or an exit, not a second enter. A pair with an empty handle
    // matches neither branch and is dropped silently.
    if (pair.a && pair.b && (!inWorld(*pair.a) || !inWorld(*pair.b))) {
      kept_.push_back(previous_.extract(it));
    } else if (pair.a && pair.b) {
      const auto touching = current_.find(key);
      if (touching != current_.end()) {
        // A stay carries the fresh contacts; an exit has only those of the earlier touch.
        if (pair.trigger) Queue(stays_, Kind::Stay, touching->second);
      } else if (pair.trigger) {
        Queue(exits_, Kind::Exit, pair);
      }
    }
    it = next;
  }
  for (auto& [key, pair] : current_)
    if (!previous_.contains(key)) Queue(enters_, Kind::Enter, pair);
  // Put back only after the enter pass: these pairs were taken out of previous_, so that loop
  // would report them as new.
  for (Pairs::node_type& node : kept_) current_.insert(std::move(node));
  kept_.clear();
  // The swap and the recycling finish before any callback runs, so callbacks find the pair maps
  // already settled.
  previous_.swap(current_);
  while (!current_.empty()) {
    Pairs::node_type& node = spare_.emplace_back(current_.extract(current_.begin()));
    node.mapped().a = nullptr;
    node.mapped().b = nullptr;
    // Clearing keeps the vector's capacity for the node's next pair.
    node.mapped().contacts.clear();
  }
  for (const auto* list : {&enters_, &stays_, &exits_})
    for (const Event& event : *list) Send(event);
}

// The event stores an offset, since contacts_ may move as it grows. After an event with 4
// contacts, the next one starts at 4.
void ContactTracker::Queue(std::vector<Event>& list, Kind kind, const Pair& pair) {
  list.push_back({kind, pair.a, pair.b, pair.trigger, contacts_.size(), pair.contacts.size(), pair.relativeVelocity});
  contacts_.insert(contacts_.end(), pair.contacts.begin(), pair.contacts.end());
}

// Forgets all pairs without sending exits; colliders that touch afterwards get a new enter.
void ContactTracker::Clear() {
  current_.clear();
  previous_.clear();
}

bool ContactTracker::Leaving(const Collider& collider) {
  return collider.IsBeingDestroyed();
}

void ContactTracker::Send(const Event& event) {
  Collider* a = event.a.Get();
  Collider* b = event.b.Get();
  // Events wait in a queue, so an earlier callback may have ended either collider by now.
  if (!a || !b || Leaving(*a) || Leaving(*b)) return;
  // Deliver queues solid pairs only as enters, so the kind needs no check here.
  if (!event.trigger) {
    SendCollision(*a, *b, event, false);
    SendCollision(*b, *a, event, true);
    return;
  }
  const char* name = event.kind == Kind::Enter ? "OnTriggerEnter" : event.kind == Kind::Stay ? "OnTriggerStay"
                                                                                               : "OnTriggerExit";
  auto hookFor = [&event](Collider& other) -> std::function<void(Behaviour&)> {
    switch (event.kind) {
      case Kind::Enter: return [&other](Behaviour& b) { b.OnTriggerEnter(other); };
      case Kind::Stay: return [&other](Behaviour& b) { b.OnTriggerStay(other); };
      default: return [&other](Behaviour& b) { b.OnTriggerExit(other); };
    }
  };
  Tell(*a, hookFor(*b), name);
  // The first side's callbacks may have emptied this handle, so it is tested again.
  if (event.b) Tell(*b, hookFor(*a), name);
}

void ContactTracker::SendCollision(Collider& receiver, Collider& other, const Event& event, bool flip) {
  std::span<const ContactPoint> contacts(contacts_.data() + event.firstContact, event.contactCount);
  // Normals and velocity are stored as a sees them; b gets them negated. The copy in flipped_
  // lasts until the next flipped call.
  if (flip) {
    flipped_.assign(contacts.begin(), contacts.end());
    for (ContactPoint& point : flipped_) point.normal = -point.normal;
    contacts = flipped_;
  }
  Collision collision(other, contacts, flip ? -event.relativeVelocity : event.relativeVelocity);
  Tell(receiver, [&collision](Behaviour& b) { b.OnCollisionEnter(collision); }, "OnCollisionEnter");
}

void ContactTracker::Tell(Collider& receiver, const std::function<void(Behaviour&)>& hook, const char* name) {
  GameObject* object = receiver.gameObject();
  if (!object || object->IsPendingDestroy() || !object->activeInHierarchy()) return;
  std::array<GameObject*, 2> listeners{object, nullptr};
  // A body on another object hears the event as well. When it shares the collider's object, the
  // second slot stays null, so nobody is told twice.
  if (Rigidbody* body = receiver.attachedRigidbody(); body && body->gameObject() != object)
    listeners[1] = body->gameObject();
  for (GameObject* listener : listeners) {
    if (!listener) continue;
    // Those added by a callback hear from the next event on.
    const std::vector<Behaviour*>& behaviours = listener->Behaviours();
    const std::size_t count = behaviours.size();
    // The list is read live: count leaves out late additions, and the size check guards against a
    // callback shrinking it.
    for (std::size_t i = 0; i < count && i < behaviours.size(); ++i) {
      Behaviour* behaviour = behaviours[i];
      // A callback may have deactivated or destroyed the listener.
      if (listener->IsPendingDestroy() || !listener->activeInHierarchy()) break;
      if (!behaviour->isActiveAndEnabled() || behaviour->IsPendingDestroy()) continue;
      World::Call(*behaviour, name, [&] { hook(*behaviour); });
    }
  }
}

}  // namespace engine
