#pragma once

#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;

// A 4 x 4 matrix in GL's column-major order, for shader uniforms and instances.
struct Matrix4 {
  std::array<float, 16> m{};

  // Scale, then rotation, then translation.
  static Matrix4 FromPose(Vector3 position, Quaternion rotation, Vector3 scale);
  // World to clip space of a camera looking along its +Z (left-handed, as the
  // engine's world is), depth -1 at the near plane to 1 at the far one.
  static Matrix4 ViewProjection(const Camera& camera);

  float& at(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
};

}  // namespace engine
