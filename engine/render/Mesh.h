#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// Triangles to draw, as plain data: a position, a unit normal and a colour per
// vertex, and three vertex indices per triangle, wound so that the cross
// product of (b - a) and (c - a) points out of the surface.
class Mesh {
 public:
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Color> colors;
  std::vector<std::uint32_t> indices;

  int vertexCount() const { return static_cast<int>(vertices.size()); }
  int triangleCount() const { return static_cast<int>(indices.size() / 3); }
  // The smallest box holding every vertex; an empty mesh has an empty box at the origin.
  Bounds bounds() const;

  // Appends a vertex and gives its index.
  std::uint32_t AddVertex(Vector3 position, Vector3 normal, Color color = Color::White());
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // Every vertex takes this colour.
  void SetColor(Color color);
  // Stretches the mesh by factor along each axis (each above zero), keeping
  // the normals unit length and square to the stretched surface.
  void Scale(Vector3 factor);
};

}  // namespace engine
