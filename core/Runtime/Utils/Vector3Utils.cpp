/*
 * Computes distance and interpolation component by component, keeping no state between calls.
 */
#include "core/Runtime/Utils/Vector3Utils.h"

#include <cmath>

namespace ZorvGame::Core::Runtime::Utils {

float Vector3Utils::FastDistance(const engine::Vector3& a, const engine::Vector3& b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  const float dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Each component is read before it is written, so result may be the same object as a or b.
void Vector3Utils::FastLerp(const engine::Vector3& a, const engine::Vector3& b, float t, engine::Vector3& result) {
  result.x = a.x + (b.x - a.x) * t;
  result.y = a.y + (b.y - a.y) * t;
  result.z = a.z + (b.z - a.z) * t;
}

}  // namespace ZorvGame::Core::Runtime::Utils
