/*
 * Registers a 2D collider with the 2D world on enable and unregisters it on disable, doing nothing
 * when no world exists. The body is searched for through the object hierarchy at each call, not
 * asked of the world.
 */
#include "engine/physics/Collider2D.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

int Collider2D::layer() const { return gameObject() ? gameObject()->layer() : 0; }

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(); }

void Collider2D::OnEnable() {
  if (Physics2DWorld* world = Physics2DWorld::Find()) world->Register(*this);
}

void Collider2D::OnDisable() {
  if (Physics2DWorld* world = Physics2DWorld::Find()) world->Unregister(*this);
}

}  // namespace engine
