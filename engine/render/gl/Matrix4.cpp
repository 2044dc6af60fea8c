/*
 * Builds the matrices that take a model into the world and the world into a camera's clip space,
 * for column vectors. FromPose writes the turned and scaled axes as columns, while ViewProjection
 * works by rows, each one a dot product with a camera axis, which joins view and projection in one
 * step.
 */
#include "engine/render/gl/Matrix4.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace engine {

Matrix4 Matrix4::FromPose(Vector3 position, Quaternion rotation, Vector3 scale) {
  const Vector3 axes[3] = {rotation * Vector3::Right() * scale.x, rotation * Vector3::Up() * scale.y,
                           rotation * Vector3::Forward() * scale.z};
  Matrix4 result;
  for (int column = 0; column < 3; ++column) {
    result.at(0, column) = axes[column].x;
    result.at(1, column) = axes[column].y;
    result.at(2, column) = axes[column].z;
  }
  result.at(0, 3) = position.x;
  result.at(1, 3) = position.y;
  result.at(2, 3) = position.z;
  // The rest of the bottom row stays zero from the member's initialiser, which keeps w at 1 for
  // points.
  result.at(3, 3) = 1.0f;
  return result;
}

Matrix4 Matrix4::ViewProjection(const Camera& camera) {
  const Quaternion rotation = camera.transform()->rotation();
  const Vector3 eye = camera.transform()->position();
  const float tanHalf = std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
  // The two planes must differ, as the depth row divides by far - near. With near 1 and far 3 its
  // scale is 2 and its offset -3: distance 1 gives -1 / 1 = -1, and distance 3 gives 3 / 3 = 1.
  const float near = camera.nearClipPlane;
  const float far = camera.farClipPlane;
  // Each clip coordinate is a scaled distance along one of the camera's axes.
  const struct {
    Vector3 axis;
    float scale;
    float offset;
  } rows[4] = {
      {rotation * Vector3::Right(), 1.0f / (tanHalf * camera.aspect()), 0.0f},
      {rotation * Vector3::Up(), 1.0f / tanHalf, 0.0f},
      {rotation * Vector3::Forward(), (far + near) / (far - near), -2.0f * far * near / (far - near)},
      {rotation * Vector3::Forward(), 1.0f, 0.0f},
  };
  Matrix4 result;
  for (int row = 0; row < 4; ++row) {
    const Vector3 axis = rows[row].axis * rows[row].scale;
    result.at(row, 0) = axis.x;
    result.at(row, 1) = axis.y;
    result.at(row, 2) = axis.z;
    // Measures from the eye instead of the world's origin; the offset is added afterwards, so the
    // scale does not touch it.
    result.at(row, 3) = -Vector3::Dot(axis, eye) + rows[row].offset;
  }
  return result;
}

}  // namespace engine
