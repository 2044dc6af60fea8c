#include "Scripts/Car/AntiStuckSystem.h"

#include <algorithm>
#include <cmath>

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
  const engine::Transform& own = *transform();
  const engine::Vector3 right = own.right();
  const engine::Vector3 up = own.up();
  const engine::Vector3 forward = own.forward();
  const engine::Quaternion steer = engine::Quaternion::AngleAxis(wheel->steerAngle(), up);
  const engine::Transform* model = wheelModel.Get();
  const engine::Vector3 centre = model ? model->position() : own.position();
  const float radius = wheel->radius();
  // Every ray of the fan starts within half the wheel's width of its centre and is a radius long.
  const float reach = radius + std::abs(wheelWidth) * 0.5f + kRegionSlack;
  const engine::RaycastRegion region(engine::Bounds(centre, engine::Vector3::One() * (2.0f * reach)),
                                     engine::LayerMask::Everything(), engine::QueryTriggerInteraction::Ignore,
                                     transform()->root());
  float deepest = 0.0f;
  for (int i = 0; i < raysNumber; ++i) {
    const float angle = raysMaxAngle * static_cast<float>(i) / static_cast<float>(raysNumber);
    const engine::Vector3 direction = steer * (engine::Quaternion::AngleAxis(angle, right) * forward);
    for (const float side : {0.0f, -0.5f, 0.5f})
      deepest = std::max(deepest, DepthAlong(region, centre + right * (wheelWidth * side), direction, radius));
  }
  return deepest;
}

// How deep the nearest blocking thing along one ray reaches into the wheel as first sized; triggers and the
// car's own parts do not count. Measured against the current radius, the depth would grow the radius without end
// against a kerb the wheel cannot climb.
float AntiStuckSystem::DepthAlong(const engine::RaycastRegion& region, engine::Vector3 origin,
                                  engine::Vector3 direction, float radius) const {
  float deepest = 0.0f;
  for (const engine::RaycastHit& hit : region.RaycastAll(origin, direction, radius))
    deepest = std::max(deepest, originalRadius_ - hit.distance);
  return deepest;
}
