/*
 * Describes one side's view of a contact; the other object and its rigid body are looked up
 * through the stored collider when asked for.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"

namespace engine {

Collision::Collision(Collider& other, std::span<const ContactPoint> contacts, Vector3 relativeVelocity)
    : other_(&other), contacts_(contacts), relativeVelocity_(relativeVelocity) {}

GameObject* Collision::gameObject() const { return other_->gameObject(); }

Rigidbody* Collision::rigidbody() const { return other_->attachedRigidbody(); }

}  // namespace engine
