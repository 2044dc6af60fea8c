#include "engine/physics/PrimitiveRay.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// A ray in the shape's own frame, by distance along a unit direction.
struct LocalRay {
  btVector3 origin;
  btVector3 direction;
  btScalar length;
};

// A hit in the shape's frame: metres along the ray and the outward normal there.
struct LocalHit {
  btScalar distance;
  btVector3 normal;
};

// Where a ray from outside the ball first meets its surface.
std::optional<LocalHit> Ball(const LocalRay& ray, const btVector3& centre, btScalar radius) {
  const btVector3 offset = ray.origin - centre;
  const btScalar along = offset.dot(ray.direction);
  const btScalar outside = offset.length2() - radius * radius;
  if (outside <= 0 || along >= 0) return std::nullopt;
  const btScalar discriminant = along * along - outside;
  if (discriminant < 0) return std::nullopt;
  const btScalar distance = -along - std::sqrt(discriminant);
  if (distance > ray.length) return std::nullopt;
  return LocalHit{distance, (offset + ray.direction * distance) / radius};
}

// Slabs: the ray enters the box where it has entered every pair of faces.
std::optional<LocalHit> Box(const LocalRay& ray, const btVector3& half) {
  btScalar enter = -std::numeric_limits<btScalar>::infinity();
  btScalar leave = std::numeric_limits<btScalar>::infinity();
  int enterAxis = -1;
  bool inside = true;
  for (int axis = 0; axis < 3; ++axis) {
    const btScalar start = ray.origin[axis];
    const btScalar step = ray.direction[axis];
    inside = inside && std::fabs(start) <= half[axis];
    if (step == 0) {
      if (std::fabs(start) > half[axis]) return std::nullopt;
      continue;
    }
    const btScalar a = (-half[axis] - start) / step;
    const btScalar b = (half[axis] - start) / step;
    const btScalar nearer = std::min(a, b);
    if (nearer > enter) {
      enter = nearer;
      enterAxis = axis;
    }
    leave = std::min(leave, std::max(a, b));
  }
  if (inside || enterAxis < 0 || enter > leave || enter < 0 || enter > ray.length) return std::nullopt;
  btVector3 normal(0, 0, 0);
  normal[enterAxis] = ray.direction[enterAxis] > 0 ? -1 : 1;
  return LocalHit{enter, normal};
}

// The side of the capsule's cylinder, between the caps' centres.
std::optional<LocalHit> CapsuleSide(const LocalRay& ray, int axis, btScalar halfSegment, btScalar radius) {
  btVector3 origin = ray.origin;
  btVector3 direction = ray.direction;
  origin[axis] = 0;
  direction[axis] = 0;
  const btScalar a = direction.length2();
  const btScalar along = origin.dot(direction);
  const btScalar outside = origin.length2() - radius * radius;
  if (a == 0 || outside <= 0 || along >= 0) return std::nullopt;
  const btScalar discriminant = along * along - a * outside;
  if (discriminant < 0) return std::nullopt;
  const btScalar distance = (-along - std::sqrt(discriminant)) / a;
  const btScalar height = ray.origin[axis] + ray.direction[axis] * distance;
  if (distance > ray.length || std::fabs(height) > halfSegment) return std::nullopt;
  return LocalHit{distance, (origin + direction * distance) / radius};
}

std::optional<LocalHit> Nearer(std::optional<LocalHit> a, std::optional<LocalHit> b) {
  if (!a) return b;
  if (!b) return a;
  return b->distance < a->distance ? b : a;
}

// A capsule is its cylinder and two balls; from outside all three, the ray enters it where it enters the first.
std::optional<LocalHit> Capsule(const LocalRay& ray, int axis, btScalar halfSegment, btScalar radius) {
  btVector3 top(0, 0, 0);
  top[axis] = halfSegment;
  btVector3 spine(0, 0, 0);
  spine[axis] = std::clamp(ray.origin[axis], -halfSegment, halfSegment);
  if ((ray.origin - spine).length2() <= radius * radius) return std::nullopt;
  return Nearer(CapsuleSide(ray, axis, halfSegment, radius), Nearer(Ball(ray, top, radius), Ball(ray, -top, radius)));
}

std::optional<LocalHit> CastLocal(const btCollisionShape& shape, const LocalRay& ray) {
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: return Box(ray, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
    case SPHERE_SHAPE_PROXYTYPE:
      return Ball(ray, btVector3(0, 0, 0), static_cast<const btSphereShape&>(shape).getRadius());
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      return Capsule(ray, capsule.getUpAxis(), capsule.getHalfHeight(), capsule.getRadius());
    }
    default: return std::nullopt;
  }
}

}  // namespace

bool PrimitiveRay::Solves(const btCollisionShape& shape) {
  const int type = shape.getShapeType();
  if (type != BOX_SHAPE_PROXYTYPE && type != SPHERE_SHAPE_PROXYTYPE && type != CAPSULE_SHAPE_PROXYTYPE) return false;
  // A scaled box keeps its sides; a scaled ball or capsule is no longer one.
  return type == BOX_SHAPE_PROXYTYPE || shape.getLocalScaling() == btVector3(1, 1, 1);
}

std::optional<PrimitiveRay::Hit> PrimitiveRay::Cast(const btCollisionShape& shape, const btTransform& pose,
                                                    const btVector3& from, const btVector3& to) {
  const btVector3 start = pose.invXform(from);
  const btVector3 offset = pose.invXform(to) - start;
  const btScalar length = offset.length();
  if (!(length > 0)) return std::nullopt;
  const std::optional<LocalHit> hit = CastLocal(shape, LocalRay{start, offset / length, length});
  if (!hit) return std::nullopt;
  return Hit{hit->distance / length, (pose.getBasis() * hit->normal).normalized()};
}

}  // namespace engine
