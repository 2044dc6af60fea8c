/*
 * Decides how far behind the target the camera sits, by casting a ray backwards and clamping the
 * result to the current mode's range. SetTarget and SetCarMode supply what FixedUpdate works with.
 * While the collider is switched off or the HUD is shooting, FixedUpdate leaves the camera alone,
 * so CameraController can glide it.
 */
#include "Scripts/CamController/CameraCollider.h"

#include <cmath>

#include "Scripts/CamController/CameraController.h"
#include "Scripts/GameManger/UIManager.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace {
constexpr float kCarMinDistance = 1.4f;
constexpr float kWalkingMaxDistance = 0.6f;
}  // namespace

void CameraCollider::Start() {
  if (UIManager* hub = UIManager::Instance()) inGamePanel_ = hub->InGamePanel;
}

void CameraCollider::SetTarget(engine::Transform* target) {
  target_ = target;
  if (engine::Transform* camera = cam.Get()) camera->SetLocalRotation(engine::Quaternion::Identity());
}

void CameraCollider::SetCarMode(bool isCar, float carOffsetZ) {
  isCarMode_ = isCar;
  if (isCar) {
    // The offset is negative behind the car, hence the absolute value: -1.4 gives a maximum of
    // 1.4, equal to the minimum, which fixes the distance.
    carDisMax_ = dis_max = std::fabs(carOffsetZ);
    dis_min = kCarMinDistance;
  } else {
    dis_min = 0.0f;
    dis_max = kWalkingMaxDistance;
  }
}

// The ray is cast in metres and the distance kept in the rig's units, which
// differ when the rig is scaled.
void CameraCollider::FixedUpdate() {
  const engine::Transform* target = target_.Get();
  engine::Transform* camera = cam.Get();
  if (!target || !camera || !isActive_) return;
  if (const InGamePanel* hud = inGamePanel_.Get(); hud && hud->isShooting) return;
  const engine::Transform* rig = camera->parent();
  const float metresPerUnit = rig ? rig->lossyScale().z : 1.0f;
  float distance = isCarMode_ ? carDisMax_ : dis_max;
  engine::RaycastHit hit;
  // With a rig scale of 2, a distance of 0.6 and an offer of 0.5, the ray is 2.2 m long. A hit at
  // 1.8 m gives 0.9 - 0.5 = 0.4 units. A hit closer than the clearance gives a negative distance,
  // which the clamp in SetPosition raises to dis_min.
  if (engine::Physics::Raycast(target->position(), -camera->forward(), hit, (distance + offer) * metresPerUnit,
                               layerMask, engine::QueryTriggerInteraction::Ignore))
    distance = hit.distance / metresPerUnit - offer;
  SetPosition(distance);
}

void CameraCollider::SetPosition(float distance) {
  engine::Transform* camera = cam.Get();
  if (!camera) return;
  const CameraController* controller = CameraController::Instance();
  if (controller && controller->camType == CamType::first_person) {
    camera->SetLocalPosition({});
    return;
  }
  engine::Vector3 local = camera->localPosition();
  local.z = -engine::Mathf::Clamp(distance, dis_min, isCarMode_ ? carDisMax_ : dis_max);
  camera->SetLocalPosition(local);
}
