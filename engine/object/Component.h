#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/ComponentType.h"
#include "engine/object/Object.h"

namespace engine {

class GameObject;
class Transform;

// A part of a scene object. Concrete classes declare themselves with
// ENGINE_COMPONENT or ENGINE_BEHAVIOUR, which gives them their type and copy.
class Component : public Object {
 public:
  GameObject* gameObject() const { return owner_; }
  Transform* transform() const;

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;
  bool CompareTag(const std::string& tag) const;
  bool IsBeingDestroyed() const override;

  virtual const ComponentType& Type() const = 0;
  virtual std::unique_ptr<Component> Clone() const = 0;

  // Global creation order; ties of execution order go by it.
  std::uint64_t Serial() const { return serial_; }

 protected:
  Component();
  Component(const Component& other);

 private:
  friend class GameObject;
  friend class World;

  GameObject* owner_ = nullptr;
  std::uint64_t serial_;
};

}  // namespace engine

// The lookups above are defined with GameObject, after Transform; every user of
// a component gets them.
#include "engine/object/Transform.h"
