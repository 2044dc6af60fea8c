/*
 * Draws numbers, ranges and points from one shared, replaceable source. The shapes are built from
 * NextValue alone, so a scripted source controls them too.
 */
#include "engine/random/Random.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/random/SeededRandom.h"

namespace engine {

namespace {
// Built at first use, so calls made during static initialisation already find a source.
std::shared_ptr<RandomSource>& Current() {
  static std::shared_ptr<RandomSource> source = std::make_shared<SeededRandom>(0);
  return source;
}
}  // namespace

void Random::Seed(std::uint64_t seed) { Current() = std::make_shared<SeededRandom>(seed); }

void Random::SetSource(std::shared_ptr<RandomSource> source) {
  Current() = source ? std::move(source) : std::make_shared<SeededRandom>(0);
}

RandomSource& Random::Source() { return *Current(); }

int Random::Range(int lo, int hiExclusive) {
  // NextInt requires lo < hiExclusive; an empty range also draws nothing from the source.
  if (hiExclusive <= lo) return lo;
  return Source().NextInt(lo, hiExclusive);
}

float Random::Range(float lo, float hi) { return lo + (hi - lo) * Source().NextValue(); }

float Random::Value() { return Source().NextValue(); }

Vector2 Random::InsideUnitCircle() {
  const float angle = Value() * 2.0f * Mathf::PI;
  // Area grows with the square of the radius, so the root keeps points from crowding the centre:
  // 0.25 gives 0.5, which encloses a quarter of the disc.
  const float radius = std::sqrt(Value());
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 Random::OnUnitSphere() {
  // Slices of equal height have equal area on a sphere, so an even z spreads points evenly.
  const float z = Range(-1.0f, 1.0f);
  const float angle = Value() * 2.0f * Mathf::PI;
  const float r = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

// Volume grows with the cube: 0.125 gives 0.5.
Vector3 Random::InsideUnitSphere() { return OnUnitSphere() * std::cbrt(Value()); }

}  // namespace engine
