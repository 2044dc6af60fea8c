/*
 * Builds each shape at unit size around the origin, then stretches it to the size asked for with
 * Mesh::Scale, which also corrects the normals. Flat faces come from AddQuad. Round shapes list
 * their outline as rings from top to bottom, which AddRevolved turns around the y axis and joins
 * with triangles; Arc supplies the rings of spheres and capsules.
 */
#include "engine/render/MeshPrimitives.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

namespace engine {

Mesh MeshPrimitives::Create(PrimitiveType type, Vector3 size) {
  const bool flat = type == PrimitiveType::Plane;
  // The tests are written as "not above zero" so that a NaN side is refused too.
  if (!(size.x > 0.0f) || !(size.z > 0.0f) || (!flat && !(size.y > 0.0f))) {
    Log::WarningF("MeshPrimitives: a size of {0} x {1} x {2} has a side of zero or less; the mesh is empty", size.x,
                  size.y, size.z);
    return {};
  }
  const float width = std::min(size.x, size.z);
  Mesh mesh;
  switch (type) {
    case PrimitiveType::Box: mesh = Box(); break;
    case PrimitiveType::Cylinder: mesh = Cylinder(); break;
    case PrimitiveType::Cone: mesh = Cone(); break;
    case PrimitiveType::Sphere: mesh = Sphere(); break;
    // A size of 2 x 6 x 2 has width 2 and builds a capsule 3 tall; scaling y by the width then
    // gives 6 and keeps the ends round.
    case PrimitiveType::Capsule: mesh = Capsule(size.y / width); break;
    case PrimitiveType::Plane: mesh = Plane(); break;
  }
  if (type == PrimitiveType::Capsule) size.y = width;  // the unit capsule is already as tall as asked
  // A plane may come with a y of zero, which Scale would divide by.
  if (flat) size.y = 1.0f;
  mesh.Scale(size);
  return mesh;
}

Mesh MeshPrimitives::Box() {
  Mesh mesh;
  const Vector3 x{0.5f, 0, 0}, y{0, 0.5f, 0}, z{0, 0, 0.5f};
  // In each call the cross product of the second and third vectors points the same way as the
  // first, so every face looks outward.
  AddQuad(mesh, z, x, y);
  AddQuad(mesh, -z, -x, y);
  AddQuad(mesh, x, -z, y);
  AddQuad(mesh, -x, z, y);
  AddQuad(mesh, y, x, -z);
  AddQuad(mesh, -y, x, z);
  return mesh;
}

Mesh MeshPrimitives::Plane() {
  Mesh mesh;
  AddQuad(mesh, Vector3::Zero(), {0.5f, 0, 0}, {0, 0, -0.5f});
  return mesh;
}

Mesh MeshPrimitives::Cylinder() {
  Mesh mesh;
  // Caps and side are revolved separately although their rims coincide. Sharing vertices would
  // blend the normals and round off the hard edge.
  AddRevolved(mesh, {{0, 0.5f, 0, 1}, {0.5f, 0.5f, 0, 1}});
  AddRevolved(mesh, {{0.5f, 0.5f, 1, 0}, {0.5f, -0.5f, 1, 0}});
  AddRevolved(mesh, {{0.5f, -0.5f, 0, -1}, {0, -0.5f, 0, -1}});
  return mesh;
}

Mesh MeshPrimitives::Cone() {
  Mesh mesh;
  // The side leans back by the slope: radius 0.5 over height 1.
  const float slant = std::sqrt(1.25f);
  const float radial = 1.0f / slant;
  const float up = 0.5f / slant;
  // The tip is a whole ring of vertices at one point, because each direction around the cone needs
  // its own normal.
  AddRevolved(mesh, {{0, 0.5f, radial, up}, {0.5f, -0.5f, radial, up}});
  AddRevolved(mesh, {{0.5f, -0.5f, 0, -1}, {0, -0.5f, 0, -1}});
  return mesh;
}

Mesh MeshPrimitives::Sphere() {
  Mesh mesh;
  AddRevolved(mesh, Arc(0, 0.5f, 0, kRings));
  return mesh;
}

Mesh MeshPrimitives::Capsule(float height) {
  const float middle = height * 0.5f - 0.5f;  // half the straight part
  if (middle <= 0.0f) return Sphere();
  // Both arcs include the middle ring, one at +middle and one at -middle, and joining those two
  // makes the straight side. For a height of 3, middle is 1 and the ends reach 1.5 and -1.5.
  std::vector<Ring> rings = Arc(middle, 0.5f, 0, kRings / 2);
  const std::vector<Ring> lower = Arc(-middle, 0.5f, kRings / 2, kRings);
  rings.insert(rings.end(), lower.begin(), lower.end());
  Mesh mesh;
  AddRevolved(mesh, rings);
  return mesh;
}

void MeshPrimitives::AddQuad(Mesh& mesh, Vector3 centre, Vector3 right, Vector3 up) {
  const Vector3 normal = Vector3::Cross(right, up).Normalized();
  const std::uint32_t first = mesh.AddVertex(centre - right - up, normal);
  mesh.AddVertex(centre + right - up, normal);
  mesh.AddVertex(centre + right + up, normal);
  mesh.AddVertex(centre - right + up, normal);
  // Both triangles run in the order right, then up, which matches the normal computed above.
  mesh.AddTriangle(first, first + 1, first + 2);
  mesh.AddTriangle(first, first + 2, first + 3);
}

void MeshPrimitives::AddRevolved(Mesh& mesh, const std::vector<Ring>& rings) {
  // Indices count from here, so a shape can add several parts to one mesh.
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  const std::uint32_t columns = kSegments + 1;  // the seam is doubled, as its two sides meet there
  for (const Ring& ring : rings)
    for (int j = 0; j <= kSegments; ++j) {
      // The remainder gives the last column exactly the angle of the first, so rounding cannot
      // open a gap at the seam.
      const float angle = 2.0f * Mathf::PI * static_cast<float>(j % kSegments) / kSegments;
      const float c = std::cos(angle), s = std::sin(angle);
      mesh.AddVertex({ring.radius * c, ring.y, ring.radius * s}, {ring.radial * c, ring.up, ring.radial * s});
    }
  for (std::uint32_t i = 0; i + 1 < rings.size(); ++i)
    for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(kSegments); ++j) {
      // a and b lie on the upper ring, c and d below them. With 25 columns, the second ring's
      // first segment has a = 25, b = 26, c = 50 and d = 51.
      const std::uint32_t a = first + i * columns + j, b = a + 1, c = a + columns, d = c + 1;
      // A ring of no width is a point: the strip beside it has one triangle a segment.
      if (rings[i].radius > 0.0f) mesh.AddTriangle(a, b, c);
      if (rings[i + 1].radius > 0.0f) mesh.AddTriangle(b, d, c);
    }
}

std::vector<MeshPrimitives::Ring> MeshPrimitives::Arc(float centreY, float radius, int firstRing, int lastRing) {
  std::vector<Ring> rings;
  for (int k = firstRing; k <= lastRing; ++k) {
    const float angle = Mathf::PI * static_cast<float>(k) / kRings;
    // The sine of a rounded pi is not exactly zero. Forcing it makes the pole's radius pass as
    // zero in AddRevolved, which then leaves out the flat triangles.
    const bool pole = k == 0 || k == kRings;
    const float out = pole ? 0.0f : std::sin(angle);
    const float up = std::cos(angle);
    rings.push_back({radius * out, centreY + radius * up, out, up});
  }
  return rings;
}

}  // namespace engine
