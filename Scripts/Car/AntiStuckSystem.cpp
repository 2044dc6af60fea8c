#include "Scripts/Car/AntiStuckSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Scripts/Car/CarController.h"
#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

void AntiStuckSystem::Awake() {
  if (engine::WheelCollider* wheel = wheelCollider.Get()) originalRadius_ = wheel->radius();
}

void AntiStuckSystem::Update() {
  engine::WheelCollider* wheel = wheelCollider.Get();
  if (!wheel || !Rolling()) return;
  const float target = originalRadius_ + Penetration();
  const float ease = std::clamp(engine::Time::deltaTime() * 10.0f, 0.0f, 1.0f);
  wheel->SetRadius(wheel->radius() + (target - wheel->radius()) * ease);
}

// A parked car meets no kerb: the fan of rays, a hundred a wheel, is spent only on a car someone drives or
// one that still moves.
bool AntiStuckSystem::Rolling() const {
  const CarController* controller = GetComponentInParent<CarController>();
  if (controller && controller->HasButtons()) return true;
  const engine::Rigidbody* body = GetComponentInParent<engine::Rigidbody>();
  return !body || body->velocity().SqrMagnitude() > kRestingSpeed * kRestingSpeed;
}

float AntiStuckSystem::Penetration() const {
  const engine::WheelCollider* wheel = wheelCollider.Get();
  if (!wheel || raysNumber <= 0) return 0.0f;
  const Fan fan = FanOf(*wheel);
  // The box round every ray's two ends holds the whole fan; what does not reach into it no ray can hit. The
  // centre rays' box, widened by the axle's half width on each axis, holds the rays at both ends too.
  directions_.clear();
  engine::Vector3 low = fan.centre;
  engine::Vector3 high = fan.centre;
  for (int i = 0; i < raysNumber; ++i) {
    directions_.push_back(fan.Direction(i, raysNumber, raysMaxAngle));
    const engine::Vector3 end = fan.centre + directions_.back() * fan.radius;
    low = engine::Vector3::Min(low, end);
    high = engine::Vector3::Max(high, end);
  }
  const engine::Vector3 halfAxle = fan.axle * (std::abs(fan.width) * 0.5f);
  const engine::Vector3 widen = engine::Vector3{std::abs(halfAxle.x), std::abs(halfAxle.y), std::abs(halfAxle.z)} +
                                engine::Vector3::One() * kRegionSlack;
  const engine::Bounds reach((low + high) * 0.5f, high - low + widen * 2.0f);
  const engine::RaycastRegion region(reach, engine::LayerMask::Everything(), engine::QueryTriggerInteraction::Ignore,
                                     transform()->root());
  if (region.Empty()) return 0.0f;
  // How deep the nearest blocking thing along each ray reaches into the wheel as first sized; triggers and the
  // car's own parts do not count. Measured against the current radius, the depth would grow the radius without
  // end against a kerb the wheel cannot climb.
  float deepest = 0.0f;
  for (const engine::Vector3& direction : directions_)
    for (const float side : kSides)
      if (const std::optional<engine::RaycastHit> hit = region.Raycast(fan.Origin(side), direction, fan.radius))
        deepest = std::max(deepest, originalRadius_ - hit->distance);
  return deepest;
}

// The fan turns from the wheel's forward axis about its axle, then with the wheel's steer.
AntiStuckSystem::Fan AntiStuckSystem::FanOf(const engine::WheelCollider& wheel) const {
  const engine::Transform& own = *transform();
  const engine::Transform* model = wheelModel.Get();
  const engine::Quaternion turn = own.rotation();
  return Fan{model ? model->position() : own.position(),
             turn * engine::Vector3::Right(),
             turn * engine::Vector3::Forward(),
             engine::Quaternion::AngleAxis(wheel.steerAngle(), turn * engine::Vector3::Up()),
             wheelWidth,
             wheel.radius()};
}

engine::Vector3 AntiStuckSystem::Fan::Origin(float side) const { return centre + axle * (width * side); }

engine::Vector3 AntiStuckSystem::Fan::Direction(int ray, int rays, float maxAngle) const {
  const float angle = maxAngle * static_cast<float>(ray) / static_cast<float>(rays);
  return steer * (engine::Quaternion::AngleAxis(angle, axle) * ahead);
}
