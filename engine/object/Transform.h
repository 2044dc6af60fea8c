#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

// Position, rotation and scale of a scene object, relative to its parent, and
// the ordered list of its children. Every scene object has exactly one.
class Transform : public Component {
  ENGINE_COMPONENT(Transform, "Engine.Transform")

 public:
  Transform() = default;
  Transform(const Transform& other);

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) { localRotation_ = q.Normalized(); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }
  Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Vector3 lossyScale() const;
  void SetPositionAndRotation(Vector3 p, Quaternion q);

  Vector3 forward() const { return rotation() * Vector3::Forward(); }
  Vector3 right() const { return rotation() * Vector3::Right(); }
  Vector3 up() const { return rotation() * Vector3::Up(); }
  void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
  void Translate(Vector3 delta, bool worldSpace = false);
  void Rotate(Vector3 eulerDegrees, bool worldSpace = false);
  void LookAt(Vector3 worldTarget, Vector3 up = Vector3::Up());

  Transform* parent() const { return parent_; }
  // Moves this transform under parent (null: the root). With worldPositionStays
  // the world pose is kept, otherwise the local values are. A parent inside
  // this transform's own subtree is refused with a warning.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Direct child by name; "a/b" walks down the path.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* other) const;

 private:
  friend class World;

  // The world position, rotation and scale from one walk up the parents, each
  // worked out as position(), rotation() and lossyScale() work it out alone.
  struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    Vector3 Apply(Vector3 local) const;
  };
  WorldPose Pose() const;

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine

// The scene-object lookups walk transforms, so they are defined after them.
#include "engine/object/GameObject.h"
