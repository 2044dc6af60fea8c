#include "engine/physics/ContactTracker.h"

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

ContactTracker::Key ContactTracker::KeyOf(const Collider& a, const Collider& b) {
  return a.Serial() < b.Serial() ? Key{a.Serial(), b.Serial()} : Key{b.Serial(), a.Serial()};
}

void ContactTracker::Touch(Collider& a, Collider& b, bool trigger, std::vector<ContactPoint> contacts,
                           Vector3 relativeVelocity) {
  const bool swap = b.Serial() < a.Serial();
  if (swap) {
    for (ContactPoint& point : contacts) point.normal = -point.normal;
    relativeVelocity = -relativeVelocity;
  }
  const Key key = KeyOf(a, b);
  auto [it, added] = current_.try_emplace(key);
  Pair& pair = it->second;
  if (added) {
    pair.a = Handle<Collider>(swap ? &b : &a);
    pair.b = Handle<Collider>(swap ? &a : &b);
    pair.trigger = trigger;
    pair.relativeVelocity = relativeVelocity;
  }
  pair.contacts.insert(pair.contacts.end(), contacts.begin(), contacts.end());
}

bool ContactTracker::Touched(const Collider& a, const Collider& b) const { return current_.count(KeyOf(a, b)) != 0; }

void ContactTracker::Deliver(const std::function<bool(const Collider&)>& inWorld) {
  std::vector<Event> enters;
  std::vector<Event> stays;
  std::vector<Event> exits;
  std::map<Key, Pair> kept;
  for (auto& [key, pair] : previous_) {
    if (!pair.a || !pair.b) continue;
    if (!inWorld(*pair.a) || !inWorld(*pair.b)) {
      kept.emplace(key, std::move(pair));
      continue;
    }
    if (current_.count(key)) {
      if (pair.trigger) stays.push_back({Kind::Stay, current_[key]});
    } else if (pair.trigger) {
      exits.push_back({Kind::Exit, pair});
    }
  }
  for (auto& [key, pair] : current_)
    if (!previous_.count(key)) enters.push_back({Kind::Enter, pair});
  for (auto& [key, pair] : kept) current_.emplace(key, std::move(pair));
  previous_.swap(current_);
  current_.clear();
  for (const auto* list : {&enters, &stays, &exits})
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
