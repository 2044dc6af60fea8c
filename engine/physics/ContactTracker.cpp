#include "engine/physics/ContactTracker.h"

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

ContactTracker::Key ContactTracker::KeyOf(const Collider& a, const Collider& b) {
  return a.Serial() < b.Serial() ? Key{a.Serial(), b.Serial()} : Key{b.Serial(), a.Serial()};
}

void ContactTracker::Touch(Collider& a, Collider& b, bool trigger, std::span<const ContactPoint> contacts,
                           Vector3 relativeVelocity) {
  const bool swap = b.Serial() < a.Serial();
  if (swap) relativeVelocity = -relativeVelocity;
  const Key key = KeyOf(a, b);
  auto it = current_.find(key);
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

// A new pair, in a spare node when there is one.
ContactTracker::Pairs::iterator ContactTracker::Add(const Key& key) {
  if (spare_.empty()) return current_.try_emplace(key).first;
  Pairs::node_type node = std::move(spare_.back());
  spare_.pop_back();
  node.key() = key;
  return current_.insert(std::move(node)).position;
}

bool ContactTracker::Touched(const Collider& a, const Collider& b) const { return current_.count(KeyOf(a, b)) != 0; }

void ContactTracker::Deliver(const std::function<bool(const Collider&)>& inWorld) {
  enters_.clear();
  stays_.clear();
  exits_.clear();
  for (auto it = previous_.begin(); it != previous_.end();) {
    const auto next = std::next(it);
    const auto& [key, pair] = *it;
    if (pair.a && pair.b && (!inWorld(*pair.a) || !inWorld(*pair.b))) {
      kept_.push_back(previous_.extract(it));
    } else if (pair.a && pair.b) {
      const auto touching = current_.find(key);
      if (touching != current_.end()) {
        if (pair.trigger) stays_.push_back({Kind::Stay, touching->second});
      } else if (pair.trigger) {
        exits_.push_back({Kind::Exit, pair});
      }
    }
    it = next;
  }
  for (auto& [key, pair] : current_)
    if (!previous_.contains(key)) enters_.push_back({Kind::Enter, pair});
  for (Pairs::node_type& node : kept_) current_.insert(std::move(node));
  kept_.clear();
  previous_.swap(current_);
  while (!current_.empty()) {
    Pairs::node_type& node = spare_.emplace_back(current_.extract(current_.begin()));
    node.mapped().a = nullptr;
    node.mapped().b = nullptr;
    node.mapped().contacts.clear();
  }
  for (const auto* list : {&enters_, &stays_, &exits_})
    for (const Event& event : *list) Send(event);
}

void ContactTracker::Clear() {
  current_.clear();
  previous_.clear();
}

bool ContactTracker::Leaving(const Collider& collider) {
  return collider.IsBeingDestroyed();
}

void ContactTracker::Send(const Event& event) {
  Collider* a = event.pair.a.Get();
  Collider* b = event.pair.b.Get();
  if (!a || !b || Leaving(*a) || Leaving(*b)) return;
  if (!event.pair.trigger) {
    SendCollision(*a, *b, event.pair, false);
    SendCollision(*b, *a, event.pair, true);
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
  if (event.pair.b) Tell(*b, hookFor(*a), name);
}

void ContactTracker::SendCollision(Collider& receiver, Collider& other, const Pair& pair, bool flip) {
  std::vector<ContactPoint> contacts = pair.contacts;
  if (flip)
    for (ContactPoint& point : contacts) point.normal = -point.normal;
  Collision collision(other, std::move(contacts), flip ? -pair.relativeVelocity : pair.relativeVelocity);
  Tell(receiver, [&collision](Behaviour& b) { b.OnCollisionEnter(collision); }, "OnCollisionEnter");
}

void ContactTracker::Tell(Collider& receiver, const std::function<void(Behaviour&)>& hook, const char* name) {
  GameObject* object = receiver.gameObject();
  if (!object || object->IsPendingDestroy() || !object->activeInHierarchy()) return;
  std::vector<GameObject*> listeners{object};
  if (Rigidbody* body = receiver.attachedRigidbody(); body && body->gameObject() != object)
    listeners.push_back(body->gameObject());
  for (GameObject* listener : listeners) {
    for (Behaviour* behaviour : listener->GetComponents<Behaviour>()) {
      // A callback may have deactivated or destroyed the listener.
      if (listener->IsPendingDestroy() || !listener->activeInHierarchy()) break;
      if (!behaviour->isActiveAndEnabled() || behaviour->IsPendingDestroy()) continue;
      World::Call(*behaviour, name, [&] { hook(*behaviour); });
    }
  }
}

}  // namespace engine
