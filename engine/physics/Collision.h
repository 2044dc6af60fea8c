#pragma once

#include <span>

#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// What a behaviour hears of a new contact: the other side and where they touch.
// The contacts are the physics world's own and last only as long as the call.
class Collision {
 public:
  Collision(Collider& other, std::span<const ContactPoint> contacts, Vector3 relativeVelocity);

  Collider* collider() const { return other_; }
  GameObject* gameObject() const;
  Rigidbody* rigidbody() const;
  std::span<const ContactPoint> contacts() const { return contacts_; }
  int contactCount() const { return static_cast<int>(contacts_.size()); }
  Vector3 relativeVelocity() const { return relativeVelocity_; }

 private:
  Collider* other_;
  std::span<const ContactPoint> contacts_;
  Vector3 relativeVelocity_;
};

}  // namespace engine
