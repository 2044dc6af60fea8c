/*
 * Builds, blends and takes apart rotations. Angles, axes and directions become unit quaternions,
 * with identity standing in where an axis or forward direction normalizes to zero. As q and -q are
 * the same rotation, the blends flip one input where needed to go the shorter way, and Angle
 * ignores the sign. RotateTowards measures with Angle and moves with Slerp, which leaves nearly
 * equal rotations to Lerp.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  return AngleAxis(yDeg, Vector3::Up()) * AngleAxis(xDeg, Vector3::Right()) * AngleAxis(zDeg, Vector3::Forward());
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.Normalized();
  if (n.SqrMagnitude() == 0.0f) return Identity();
  // A quaternion holds half the angle: 90 degrees about Y gives about (0, 0.707, 0, 0.707).
  const float half = degrees * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Normalized() const {
  const float m = std::sqrt(x * x + y * y + z * z + w * w);
  // Too short to divide by without blowing up rounding errors.
  if (m < 1e-12f) return Identity();
  return {x / m, y / m, z / m, w / m};
}

// Gives the same as q * v * inverse(q) with two cross products. It holds for unit quaternions
// only; another length would distort the vector.
Vector3 Quaternion::operator*(Vector3 v) const {
  const Vector3 u{x, y, z};
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() == 0.0f) return Identity();
  Vector3 r = Vector3::Cross(up, f);
  // With forward along up or against it there is no sideways axis to build on, so the shortest
  // turn from the world's forward is used and up is ignored.
  if (r.SqrMagnitude() < 1e-10f) return FromToRotation(Vector3::Forward(), f);
  r = r.Normalized();
  const Vector3 u = Vector3::Cross(f, r);
  // Rotation matrix with columns r, u, f, turned into a quaternion.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch first finds a component that is well away from zero, as s is four times that
  // component and the others are divided by it. With no rotation the trace is 3, so s = 4 and w =
  // 1.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.Normalized();
  const Vector3 b = to.Normalized();
  const float d = Vector3::Dot(a, b);
  if (d > 0.999999f) return Identity();
  // Opposite directions have a zero cross product, and any axis at right angles to them will do.
  // Right fails when a lies along X, so Up takes over there.
  if (d < -0.999999f) {
    Vector3 axis = Vector3::Cross(Vector3::Right(), a);
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
    return AngleAxis(180.0f, axis);
  }
  const Vector3 c = Vector3::Cross(a, b);
  // Adding 1 to the cosine halves the angle once normalized: at 90 degrees the cross has length 1
  // and w is 1, which scales to 0.707, the cosine of 45.
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  // A negative dot means the long way round; negating b keeps its rotation and takes the short
  // way.
  if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
  return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
      .Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = Mathf::Clamp01(t);
  float cosTheta = Dot(a, b);
  if (cosTheta < 0.0f) {
    b = {-b.x, -b.y, -b.z, -b.w};
    cosTheta = -cosTheta;
  }
  // At small angles the sine nears zero and the divisions below lose their precision, while a
  // straight blend is almost the same.
  if (cosTheta > 0.9995f) return Lerp(a, b, t);
  const float theta = std::acos(cosTheta);
  const float sinTheta = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / sinTheta;
  const float wb = std::sin(t * theta) / sinTheta;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // Rounding can lift the dot above 1, where acos gives NaN.
  const float d = std::fmin(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
  return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // The limit becomes a share of the whole turn: 30 of 90 degrees is t = 1/3. Capping at 1 stops
  // at the target, and Slerp turns a negative share into 0, so from stays put.
  return Slerp(from, to, std::fmin(1.0f, maxDegrees / angle));
}

Vector3 Quaternion::EulerAngles() const {
  // Inverse of Euler(): q = Ry * Rx * Rz.
  const Quaternion q = Normalized();
  const float sinX = 2.0f * (q.w * q.x - q.y * q.z);
  float ex;
  float ey;
  float ez;
  // With X at 90 degrees either way, Y and Z turn about the same line and cannot be told apart, so
  // Z is set to 0 and Y carries the whole turn.
  if (std::fabs(sinX) >= 0.99999f) {
    ex = std::copysign(Mathf::PI / 2.0f, sinX);
    ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    ez = 0.0f;
  } else {
    ex = std::asin(sinX);
    ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
  }
  auto wrap = [](float rad) {
    float deg = rad * Mathf::Rad2Deg;
    if (deg < 0.0f) deg += 360.0f;
    // A tiny negative angle plus 360 can round to 360 itself; this brings it back to 0.
    if (deg >= 360.0f) deg -= 360.0f;
    return deg;
  };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

}  // namespace engine
