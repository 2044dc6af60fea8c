/*
 * Turns the live scene's colliders into a list of boxes and cuts those boxes into triangles.
 * FromScene filters colliders by state and layer and hands the rest to AddBox, which stores them
 * with a unit rotation. Corner numbers the eight corners by bits, and the triangle lists and
 * bounds() are worked out from those numbers on each call.
 */
#include "engine/nav/NavMeshGeometry.h"

#include <array>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

namespace {
// Corner indices in order around each face's rim, so a cut from the first to the third gives two
// triangles that fill the face.
constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
}  // namespace

// Up to about 2.6 degrees of tilt passes; a box on its side or upside down does not.
bool NavMeshGeometry::Box::Upright() const { return (rotation * Vector3::Up()).y > 0.999f; }

// Bits 0, 1 and 2 of index pick the positive x, y and z side: 5 is +x, -y, +z.
Vector3 NavMeshGeometry::Box::Corner(int index) const {
  const Vector3 local{(index & 1) ? halfExtents.x : -halfExtents.x, (index & 2) ? halfExtents.y : -halfExtents.y,
                      (index & 4) ? halfExtents.z : -halfExtents.z};
  return centre + rotation * local;
}

std::vector<int> NavMeshGeometry::Box::Triangles() const {
  std::vector<int> triangles;
  for (const auto& face : kFaces) {
    for (const auto& tri : {std::array<int, 3>{face[0], face[1], face[2]}, std::array<int, 3>{face[0], face[2], face[3]}}) {
      const Vector3 a = Corner(tri[0]), b = Corner(tri[1]), c = Corner(tri[2]);
      const Vector3 outward = (a + b + c) / 3.0f - centre;
      // A normal pointing back at the centre means inward winding, so the last two corners swap.
      const bool flip = Vector3::Dot(Vector3::Cross(b - a, c - a), outward) < 0.0f;
      triangles.insert(triangles.end(), {tri[0], flip ? tri[2] : tri[1], flip ? tri[1] : tri[2]});
    }
  }
  return triangles;
}

// Relies on Triangles giving six indices per face in table order: for an unrotated box face 3
// wins, indices 18 to 23.
std::vector<int> NavMeshGeometry::Box::TopTriangles() const {
  const std::vector<int> all = Triangles();
  std::size_t best = 0;
  float highest = -2.0f;
  for (std::size_t face = 0; face < 6; ++face) {
    const Vector3 a = Corner(all[face * 6]), b = Corner(all[face * 6 + 1]), c = Corner(all[face * 6 + 2]);
    const float up = Vector3::Cross(b - a, c - a).Normalized().y;
    if (up > highest) {
      highest = up;
      best = face;
    }
  }
  return std::vector<int>(all.begin() + static_cast<long>(best * 6), all.begin() + static_cast<long>(best * 6 + 6));
}

NavMeshGeometry NavMeshGeometry::FromScene(const NavMeshBuildSettings& settings) {
  NavMeshGeometry geometry;
  if (!World::Exists()) return geometry;
  for (Collider* collider : World::Current().FindAll<Collider>()) {
    if (!collider->isActiveAndEnabled() || collider->isTrigger() || collider->attachedRigidbody()) continue;
    if (dynamic_cast<WheelCollider*>(collider)) continue;
    // Blocking wins when a layer is in both masks.
    const bool blocking = settings.blockingLayers.Contains(collider->layer());
    if (!blocking && !settings.walkableLayers.Contains(collider->layer())) continue;
    if (auto* box = dynamic_cast<BoxCollider*>(collider)) {
      geometry.AddBox(box->WorldCenter(), box->WorldRotation(), box->WorldHalfExtents(), !blocking);
      continue;
    }
    // Other shapes are replaced by their world-aligned bounds, which can be larger than the shape.
    const Bounds bounds = collider->bounds();
    geometry.AddBox(bounds.center, Quaternion::Identity(), bounds.Extents(), !blocking);
  }
  return geometry;
}

void NavMeshGeometry::AddBox(Vector3 centre, Quaternion rotation, Vector3 halfExtents, bool walkable) {
  boxes_.push_back(Box{centre, rotation.Normalized(), halfExtents, walkable});
}

Bounds NavMeshGeometry::bounds() const {
  if (boxes_.empty()) return Bounds();
  // Starts at a real centre so the origin is not drawn into the result.
  Bounds all(boxes_.front().centre, Vector3::Zero());
  for (const Box& box : boxes_)
    for (int corner = 0; corner < 8; ++corner) all.Encapsulate(box.Corner(corner));
  return all;
}

}  // namespace engine
