/*
 * Turns linear progress into eased progress through one switch over the curve kind. Evaluate
 * clamps its input, so the helper curves receive values in 0..1, while the Back and Elastic
 * results may leave that range. The bounce kinds all come from OutBounce by mirroring and halving.
 * No state is kept between calls.
 */
#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
constexpr float kPi = Mathf::PI;
constexpr float kBackInOut = Easing::kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 2.0f * kPi / 3.0f;
constexpr float kElasticInOutPeriod = 2.0f * kPi / 4.5f;

float InElastic(float t) {
  // The formula alone misses the start slightly, giving about -0.0005 at 0, so both ends are
  // returned as exact values.
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElasticPeriod);
}

float OutElastic(float t) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElasticPeriod) + 1.0f;
}

float InOutElastic(float t) {
  if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
  const float wave = std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod);
  if (t < 0.5f) return -(std::pow(2.0f, 20.0f * t - 10.0f) * wave) / 2.0f;
  return std::pow(2.0f, -20.0f * t + 10.0f) * wave / 2.0f + 1.0f;
}
}  // namespace

// Four parabolas that meet at height 1. For t = 0.5 the second applies: t becomes -0.125 / 2.75,
// its square times n is 0.015625, and the result is 0.765625.
float Easing::OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float Easing::Evaluate(Ease ease, float t) {
  t = Mathf::Clamp01(t);
  const float u = 1.0f - t;
  constexpr float c1 = kBackOvershoot;
  constexpr float c3 = c1 + 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - u * u;
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * u * u;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - u * u * u;
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
    case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine: return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InBack: return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack: return 1.0f - c3 * u * u * u + c1 * u * u;
    case Ease::InOutBack: {
      const float s = 2.0f * t;
      if (t < 0.5f) return s * s * ((kBackInOut + 1.0f) * s - kBackInOut) / 2.0f;
      // r runs from -1 to 0 over the second half; at t = 0.75 it is -0.5 and the result is about
      // 1.1, past the end before it settles on 1.
      const float r = s - 2.0f;
      return (r * r * ((kBackInOut + 1.0f) * r + kBackInOut) + 2.0f) / 2.0f;
    }
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOutElastic(t);
    case Ease::InBounce: return 1.0f - OutBounce(u);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value outside the enumerators, which then plays as Linear.
  return t;
}

}  // namespace engine
