/*
 * Builds an object around its Transform and leaves activation, attaching and message delivery to
 * its World.
 */
#include "engine/object/GameObject.h"

#include "engine/object/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name, bool isTemplate)
    : Object(std::move(name)), world_(&world), template_(isTemplate) {
  // Put in directly rather than through Attach, so the Transform is first and transform_ is set
  // from the start.
  auto transform = std::make_unique<Transform>();
  transform_ = transform.get();
  transform->owner_ = this;
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_->RefreshActivation(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) { world_->AttachComponent(*this, std::move(component)); }

void GameObject::SendMessage(std::string_view name) const {
  if (!activeInHierarchy_ || IsPendingDestroy()) return;
  // Copied, so a handler that adds or removes behaviours cannot upset the loop.
  const std::vector<Behaviour*> behaviours = behaviours_;
  for (Behaviour* behaviour : behaviours) world_->Deliver(*behaviour, name);
}

void GameObject::BroadcastMessage(std::string_view name) const {
  if (!activeInHierarchy_ || IsPendingDestroy()) return;
  SendMessage(name);
  // Each child checks its own state, so an inactive one silences its whole branch.
  const std::vector<Transform*> children = transform_->children();
  for (Transform* child : children) child->gameObject()->BroadcastMessage(name);
}

}  // namespace engine
