#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/CastCache.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"

namespace engine {

class World;

// A scene object: a name, tag, layer, active flag and its components, the
// first of which is always its Transform. Created and owned by the World.
class GameObject : public Object {
 public:
  ~GameObject() override;

  Transform* transform() const { return transform_; }
  World& world() const { return *world_; }

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Part of a template in the resources store: never woken, never found.
  bool IsTemplate() const { return template_; }

  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* found = CastCache::Cast<T>(c.get()); found && !c->IsPendingDestroy()) return found;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> result;
    for (const auto& c : components_)
      if (auto* found = CastCache::Cast<T>(c.get()); found && !c->IsPendingDestroy()) result.push_back(found);
    return result;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // The behaviours among the components, in component order (also those whose
  // destruction was asked for).
  const std::vector<Behaviour*>& Behaviours() const { return behaviours_; }

  // Calls OnMessage(name) on the behaviours of this object (Send) or of this
  // object and every active child below it (Broadcast). Inactive objects hear nothing.
  void SendMessage(std::string_view name) const;
  void BroadcastMessage(std::string_view name) const;

 private:
  friend class World;

  GameObject(World& world, std::string name, bool isTemplate);
  // Calls visit (bool(Component&)) on each live component of this object and
  // then its children (or its parents) until visit says it found what it looked for.
  template <typename Visitor>
  bool VisitDown(bool includeInactive, const Visitor& visit) const;
  template <typename Visitor>
  void VisitUp(const Visitor& visit) const;
  void Attach(std::unique_ptr<Component> component);

  World* world_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<Behaviour*> behaviours_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool template_ = false;
  int scene_ = 0;  // for roots: the scene slot; children follow their root
};

template <typename Visitor>
bool GameObject::VisitDown(bool includeInactive, const Visitor& visit) const {
  if (!includeInactive && !activeInHierarchy_) return false;
  for (const auto& component : components_)
    if (!component->IsPendingDestroy() && visit(*component)) return true;
  for (Transform* child : transform_->children())
    if (child->gameObject()->VisitDown(includeInactive, visit)) return true;
  return false;
}

template <typename Visitor>
void GameObject::VisitUp(const Visitor& visit) const {
  for (const Transform* t = transform_; t; t = t->parent())
    for (const auto& component : t->gameObject()->components_)
      if (!component->IsPendingDestroy() && visit(*component)) return;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitDown(includeInactive, [&found](Component& c) { return (found = CastCache::Cast<T>(&c)) != nullptr; });
  return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> result;
  VisitDown(includeInactive, [&result](Component& c) {
    if (T* match = CastCache::Cast<T>(&c)) result.push_back(match);
    return false;
  });
  return result;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  T* found = nullptr;
  VisitUp([&found](Component& c) { return (found = CastCache::Cast<T>(&c)) != nullptr; });
  return found;
}

inline Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }

template <typename T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
  return owner_ ? owner_->GetComponents<T>() : std::vector<T*>{};
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
T* Component::GetComponentInParent() const {
  return owner_ ? owner_->GetComponentInParent<T>() : nullptr;
}

}  // namespace engine
