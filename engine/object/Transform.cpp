/*
 * Stores only local values and works out world values by walking up the parents on each call, so
 * nothing has to be refreshed when a parent moves. World setters convert through the parent back
 * to local values. Changing the parent goes through World::Reparent, which owns the relinking and
 * the activation that follows from it.
 */
#include "engine/object/Transform.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace engine {

namespace {
Vector3 SafeDivide(Vector3 v, Vector3 by) {
  // A zero scale has no inverse; giving 0 on that axis keeps infinities and NaN out of the local
  // values.
  auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
  return {div(v.x, by.x), div(v.y, by.y), div(v.z, by.z)};
}
}  // namespace

// Hierarchy links are rebuilt by the copy of the whole object tree.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::WorldPose Transform::Pose() const {
  if (!parent_) return {localPosition_, localRotation_, localScale_};
  const WorldPose up = parent_->Pose();
  return {up.Apply(localPosition_), (up.rotation * localRotation_).Normalized(), Vector3::Scale(up.scale, localScale_)};
}

// Scale, then rotate, then move: with a pose at (10,0,0), scale 2 and no rotation, local (1,0,0)
// lands at (12,0,0).
Vector3 Transform::WorldPose::Apply(Vector3 local) const { return position + rotation * Vector3::Scale(scale, local); }

Vector3 Transform::position() const { return parent_ ? parent_->Pose().Apply(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

Quaternion Transform::rotation() const {
  return parent_ ? (parent_->rotation() * localRotation_).Normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
  // World rotation is parent times local, so the parent's inverse goes on the left to leave the
  // local part.
  localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).Normalized() : q.Normalized();
}

Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  SetPosition(p);
  SetRotation(q);
}

Vector3 Transform::TransformPoint(Vector3 local) const { return Pose().Apply(local); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const WorldPose pose = Pose();
  // Undoes Apply in reverse order: move, rotation, then scale.
  return SafeDivide(Quaternion::Inverse(pose.rotation) * (world - pose.position), pose.scale);
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
  SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

void Transform::Rotate(Vector3 eulerDegrees, bool worldSpace) {
  const Quaternion turn = Quaternion::Euler(eulerDegrees);
  // Turning about world axes multiplies on the left, about the object's own axes on the right.
  if (worldSpace) SetRotation(turn * rotation());
  else SetLocalRotation(localRotation_ * turn);
}

void Transform::LookAt(Vector3 worldTarget, Vector3 up) {
  const Vector3 direction = worldTarget - position();
  // A target at this very position gives no direction, so the rotation stays as it was.
  if (direction.SqrMagnitude() > 0.0f) SetRotation(Quaternion::LookRotation(direction, up));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf counts the transform itself and would accept a cycle's ancestor, so this test keeps
  // the walks up the parents finite.
  if (parent && (parent == this || parent->IsChildOf(this))) {
    Log::Warning("Cannot parent " + gameObject()->Name() + " under its own child " + parent->gameObject()->Name());
    return;
  }
  if (parent && parent->gameObject()->IsTemplate() != gameObject()->IsTemplate()) {
    Log::Warning("Cannot parent " + gameObject()->Name() + " between a template and a scene");
    return;
  }
  // Read before Reparent, because these values depend on the old parent.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  World::Of(*gameObject()).Reparent(*this, parent);
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    // World scale 2 under a parent of scale 4 becomes local 0.5.
    localScale_ = parent_ ? SafeDivide(worldScale, parent_->lossyScale()) : worldScale;
  }
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* child : children_) {
    if (child->gameObject()->Name() != head) continue;
    if (slash == std::string_view::npos) return child;
    // A failed search below one child goes on to the next sibling, so two children may share the
    // name "a" and "a/b" still finds the one that holds b.
    if (Transform* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return World::Of(*gameObject()).RootIndexOf(*gameObject());
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  // Clamped after the erase, when the list is one shorter. SetAsLastSibling relies on this: with 3
  // children it passes 3, which becomes 2, the last place.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

}  // namespace engine
