#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"

namespace engine {

Collision::Collision(Collider& other, std::vector<ContactPoint> contacts, Vector3 relativeVelocity)
    : other_(&other), contacts_(std::move(contacts)), relativeVelocity_(relativeVelocity) {}

GameObject* Collision::gameObject() const { return other_->gameObject(); }

Rigidbody* Collision::rigidbody() const { return other_->attachedRigidbody(); }

}  // namespace engine
