#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveType.h"

namespace engine {

// Meshes generated for a shape, filling a box of the given size centred on the
// origin, in white. Round shapes stand on the y axis; the plane lies at y = 0
// facing up and takes only size x and z. A capsule's ends are half spheres as
// wide as the smaller of size x and z (then stretched to both), and it is
// never shorter than that width.
class MeshPrimitives {
 public:
  // Around the y axis, and from pole to pole of a sphere or capsule.
  static constexpr int kSegments = 24;
  static constexpr int kRings = 12;

  // An empty mesh, with a warning, when a side it needs is zero or less.
  static Mesh Create(PrimitiveType type, Vector3 size);

 private:
  // A circle around the y axis; its vertices' normals lean out by radial and up by up.
  struct Ring {
    float radius;
    float y;
    float radial;
    float up;
  };

  static Mesh Box();
  static Mesh Plane();
  static Mesh Cylinder();
  static Mesh Cone();
  static Mesh Sphere();
  // One wide and height tall; no taller than wide is a sphere.
  static Mesh Capsule(float height);
  static void AddQuad(Mesh& mesh, Vector3 centre, Vector3 right, Vector3 up);
  // Joins each ring to the next, top to bottom, with segment-wide strips.
  static void AddRevolved(Mesh& mesh, const std::vector<Ring>& rings);
  // The rings firstRing to lastRing of a circle of kRings from its top to its bottom.
  static std::vector<Ring> Arc(float centreY, float radius, int firstRing, int lastRing);
};

}  // namespace engine
