#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

// Remembers which collider pairs touch from one physics step to the next and
// turns the difference into trigger enter / stay / exit and collision enter.
// A pair with a side that left the world (deactivated) is kept, silent, until
// that side returns; a pair with a destroyed side is dropped without an exit.
class ContactTracker {
 public:
  // A touch found in this step. Contacts and velocity are as seen from a.
  void Touch(Collider& a, Collider& b, bool trigger, std::span<const ContactPoint> contacts = {},
             Vector3 relativeVelocity = {});
  bool Touched(const Collider& a, const Collider& b) const;
  // Sends this step's events (enters, then stays, then exits, each in pair
  // order) and makes this step the last one.
  void Deliver(const std::function<bool(const Collider&)>& inWorld);
  void Clear();

 private:
  struct Pair {
    Handle<Collider> a;
    Handle<Collider> b;
    bool trigger = false;
    std::vector<ContactPoint> contacts;
    Vector3 relativeVelocity;
  };
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  using Pairs = std::map<Key, Pair>;
  enum class Kind { Enter, Stay, Exit };
  // What a delivery sends of a pair; its contacts lie in contacts_.
  struct Event {
    Kind kind;
    Handle<Collider> a;
    Handle<Collider> b;
    bool trigger = false;
    std::size_t firstContact = 0;
    std::size_t contactCount = 0;
    Vector3 relativeVelocity;
  };

  Pairs::iterator Add(const Key& key);
  void AddSpareNodes(std::size_t count);
  void Queue(std::vector<Event>& list, Kind kind, const Pair& pair);

  static Key KeyOf(const Collider& a, const Collider& b);
  // Destroyed this frame: it hears and causes nothing more.
  static bool Leaving(const Collider& collider);
  void Send(const Event& event);
  void SendCollision(Collider& receiver, Collider& other, const Event& event, bool flip);
  static void Tell(Collider& receiver, const std::function<void(Behaviour&)>& hook, const char* name);

  Pairs current_;
  Pairs previous_;
  // Kept from step to step, so that touches that go on or come and go
  // allocate nothing: the map nodes of pairs not touching now, and the lists
  // a delivery fills.
  std::vector<Pairs::node_type> spare_;
  std::vector<Pairs::node_type> kept_;
  std::vector<Event> enters_;
  std::vector<Event> stays_;
  std::vector<Event> exits_;
  std::vector<ContactPoint> contacts_;
  std::vector<ContactPoint> flipped_;
};

}  // namespace engine
