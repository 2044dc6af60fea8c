#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// What a behaviour hears of a new contact: the other side and where they touch.
class Collision {
 public:
  Collision(Collider& other, std::vector<ContactPoint> contacts, Vector3 relativeVelocity);

  Collider* collider() const { return other_; }
  GameObject* gameObject() const;
  Rigidbody* rigidbody() const;
  const std::vector<ContactPoint>& contacts() const { return contacts_; }
  int contactCount() const { return static_cast<int>(contacts_.size()); }
  Vector3 relativeVelocity() const { return relativeVelocity_; }

 private:
  Collider* other_;
  std::vector<ContactPoint> contacts_;
  Vector3 relativeVelocity_;
};

}  // namespace engine
