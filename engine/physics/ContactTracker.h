#pragma once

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
  struct Event {
    Kind kind;
    Pair pair;
  };

  Pairs::iterator Add(const Key& key);

  static Key KeyOf(const Collider& a, const Collider& b);
  // Destroyed this frame: it hears and causes nothing more.
  static bool Leaving(const Collider& collider);
  static void Send(const Event& event);
  static void SendCollision(Collider& receiver, Collider& other, const Pair& pair, bool flip);
  static void Tell(Collider& receiver, const std::function<void(Behaviour&)>& hook, const char* name);

  Pairs current_;
  Pairs previous_;
  // Kept from step to step, so that touches that go on allocate nothing: the
  // map nodes of pairs no longer touching, and the lists a delivery fills.
  std::vector<Pairs::node_type> spare_;
  std::vector<Pairs::node_type> kept_;
  std::vector<Event> enters_;
  std::vector<Event> stays_;
  std::vector<Event> exits_;
};

}  // namespace engine
