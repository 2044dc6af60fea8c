/*
 * Grows, measures and reshapes mesh data. AddVertex extends positions, normals and colours
 * together, because one index must serve all three.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

Bounds Mesh::bounds() const {
  if (vertices.empty()) return {};
  // Starting from the first vertex keeps the origin out of the box when the mesh lies away from
  // it.
  Bounds box(vertices.front(), Vector3::Zero());
  for (const Vector3& vertex : vertices) box.Encapsulate(vertex);
  return box;
}

std::uint32_t Mesh::AddVertex(Vector3 position, Vector3 normal, Color color) {
  vertices.push_back(position);
  normals.push_back(normal);
  colors.push_back(color);
  return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }

void Mesh::SetColor(Color color) { std::fill(colors.begin(), colors.end(), color); }

void Mesh::Scale(Vector3 factor) {
  // Normals scale by the inverse: doubling x turns the direction (1, 1, 0) into (0.5, 1, 0) before
  // it is normalised. A factor of zero would divide by zero.
  const Vector3 inverse{1.0f / factor.x, 1.0f / factor.y, 1.0f / factor.z};
  for (Vector3& vertex : vertices) vertex = Vector3::Scale(vertex, factor);
  for (Vector3& normal : normals) normal = Vector3::Scale(normal, inverse).Normalized();
}

}  // namespace engine
