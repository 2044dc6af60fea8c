/*
 * Gives components their creation serial and answers questions that depend on the owning object.
 */
#include "engine/object/Component.h"

#include "engine/object/GameObject.h"

namespace engine {

namespace {
std::uint64_t NextSerial() {
  static std::uint64_t next = 0;
  return ++next;
}
}  // namespace

Component::Component() : serial_(NextSerial()) {}

// A copy gets its own serial and starts without an owner.
Component::Component(const Component& other) : Object(other), serial_(NextSerial()) {}

// Without an owner it counts as being destroyed.
bool Component::IsBeingDestroyed() const { return IsPendingDestroy() || !owner_ || owner_->IsPendingDestroy(); }

bool Component::CompareTag(const std::string& tag) const { return owner_ && owner_->CompareTag(tag); }

}  // namespace engine
