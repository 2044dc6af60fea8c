/*
 * Stores a box as centre and full size and works out its corners anew on each call, so the two
 * fields can be changed freely.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// Axis-aligned box by centre and size.
struct Bounds {
  Vector3 center;
  Vector3 size;

  Bounds() = default;
  Bounds(Vector3 center_, Vector3 size_) : center(center_), size(size_) {}

  Vector3 Extents() const { return size * 0.5f; }
  Vector3 Min() const { return center - Extents(); }
  Vector3 Max() const { return center + Extents(); }
  // Points on a face count as inside.
  bool Contains(Vector3 p) const {
    const Vector3 lo = Min();
    const Vector3 hi = Max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  // Boxes that merely touch count as intersecting.
  bool Intersects(const Bounds& o) const {
    const Vector3 a0 = Min(), a1 = Max(), b0 = o.Min(), b1 = o.Max();
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
  }
  // Grows the box just enough to reach p: x from -1 to 1 given p.x = 3 becomes -1 to 3, so centre
  // 1 and size 4.
  void Encapsulate(Vector3 p) {
    const Vector3 lo = Vector3::Min(Min(), p);
    const Vector3 hi = Vector3::Max(Max(), p);
    center = (lo + hi) * 0.5f;
    size = hi - lo;
  }
  Vector3 ClosestPoint(Vector3 p) const { return Vector3::Max(Min(), Vector3::Min(Max(), p)); }
};

}  // namespace engine
