/*
 * Gets the avatar out of the car and puts the HUD and camera back to walking. OutCar first takes
 * the controls away, then asks FindSafeExitPosition for a place, moves the avatar there and
 * restores the view. The search tries candidates from best to worst, and IsPositionSafe judges
 * them by free space, solid ground and height.
 */
#include "Scripts/Car/UICarMove.h"

#include <cmath>

#include <fmt/format.h>

#include "Scripts/CamController/CameraCollider.h"
#include "Scripts/CamController/CameraController.h"
#include "Scripts/Car/Car.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Jobs/Driver/DriverMissionManager.h"
#include "Scripts/Player/Player.h"
#include "Scripts/UI/InGame/InGamePanel.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace {
using engine::Vector3;

constexpr const char* kCarTag = "car";

// Hundredths, with no "-0.00".
float Shown(float value) { return std::round(value * 100.0f) / 100.0f + 0.0f; }
std::string Text(Vector3 v) { return fmt::format("({0:.2f}, {1:.2f}, {2:.2f})", Shown(v.x), Shown(v.y), Shown(v.z)); }

bool PartOfCar(const engine::Collider& collider, const engine::Transform& carTransform) {
  return collider.transform()->IsChildOf(&carTransform) || collider.CompareTag(kCarTag);
}

Player* ThePlayer() {
  GameController* controller = GameController::Instance();
  return controller ? controller->player.Get() : nullptr;
}
}  // namespace

void UICarMove::OutCar() {
  Player* player = ThePlayer();
  ::PlayerCar* reach = player ? player->playerCar.Get() : nullptr;
  CarController* controller = reach ? reach->currentCar.Get() : nullptr;
  if (!controller) return;
  // Without buttons the controller brakes by itself from its next physics step; ApplyBrakes stops
  // the motor now.
  controller->ClearButtons();
  controller->ApplyBrakes();
  player->ExitCar();
  Car* car = controller->GetComponent<Car>();
  engine::Transform& carTransform = *controller->transform();
  const Vector3 spot =
      car ? FindSafeExitPosition(carTransform, *car) : carTransform.position() + Vector3::Up() * kRaise;
  player->transform()->SetPosition(spot);
  // The height is dropped so the avatar turns to the car without tilting. A spot right at the
  // car's centre gives no direction, and the old rotation stays.
  const Vector3 towardCar{carTransform.position().x - spot.x, 0.0f, carTransform.position().z - spot.z};
  if (towardCar.SqrMagnitude() > 1e-6f) player->transform()->SetRotation(engine::Quaternion::LookRotation(towardCar));
  InGamePanel* hud = UIManager::Hud();
  if (hud) hud->ShowInteractPanel();
  gameObject()->SetActive(false);
  if (CameraController* camera = CameraController::Instance()) {
    if (CameraCollider* collider = camera->cameraCollider.Get()) collider->SetCarMode(false, 0.0f);
    camera->ChangeCamType(CamType::third_person);
  }
  if (hud) hud->ExitGunState();
  // Measured after the move: an avatar set down within the threshold keeps the button and can get
  // back in.
  if (hud && Vector3::Distance(player->transform()->position(), carTransform.position()) >
                 DriverMissionManager::CarButtonThreshold())
    hud->HideCarBtn();
}

Vector3 UICarMove::FindSafeExitPosition(const engine::Transform& carTransform, const Car& car) const {
  return FindSpot(carTransform, car) + Vector3::Up() * kRaise;
}

// The order is the preference: the car's exit point, spots close round it, the nearest point on
// the NavMesh, then a fixed distance away.
Vector3 UICarMove::FindSpot(const engine::Transform& carTransform, const Car& car) const {
  const engine::Transform* exit = car.exitPoint.Get();
  if (exit && IsPositionSafe(exit->position(), carTransform)) return exit->position();
  const Vector3 at = carTransform.position();
  const Vector3 r = carTransform.right();
  const Vector3 f = carTransform.forward();
  // The sides come first, then nearer in at 0.8 m, behind, in front and the two front diagonals. A
  // diagonal sum is about 1.41 long, so it is normalized to stay 1 m out like the others.
  for (const Vector3 offset : {r, -r, r * 0.8f, r * -0.8f, -f, f, (r + f).Normalized(), (f - r).Normalized()}) {
    const Vector3 spot = at + offset;
    if (!IsPositionSafe(spot, carTransform)) continue;
    engine::Log::InfoF("Found safe offset position: {0}", Text(spot));
    return spot;
  }
  engine::NavMeshHit hit;
  if (engine::NavMesh::SamplePosition(at, hit, kNavMeshReach) && IsPositionSafe(hit.position, carTransform)) {
    engine::Log::InfoF("Using NavMesh position: {0}", Text(hit.position));
    return hit.position;
  }
  // The last resort is returned without a check, so the search always yields a place: toward the
  // exit point as seen from the car's centre, or to the right when there is none or it lies at the
  // centre.
  Vector3 away = r;
  if (exit) {
    const Vector3 local = carTransform.InverseTransformPoint(exit->position());
    if (local.SqrMagnitude() > 1e-6f) away = carTransform.rotation() * local.Normalized();
  }
  return at + away * kFallbackDistance;
}

bool UICarMove::IsPositionSafe(Vector3 position, const engine::Transform& carTransform) const {
  const Player* player = ThePlayer();
  const engine::Transform* avatar = player ? player->transform() : nullptr;
  // Ground layers are left out, or the floor under the spot would count as an obstacle.
  const engine::LayerMask blocking(~static_cast<int>(groundLayers));
  for (const engine::Collider* collider :
       engine::Physics::OverlapSphere(position, kSafeRadius, blocking, engine::QueryTriggerInteraction::Ignore)) {
    // The avatar's own colliders may be near the spot and must not block it.
    if (avatar && collider->transform()->IsChildOf(avatar)) continue;
    if (!PartOfCar(*collider, carTransform)) return false;
  }
  engine::RaycastHit ground;
  // The ray starts above the spot so that ground level with it is still hit; finding nothing below
  // rules the spot out.
  if (!engine::Physics::Raycast(position + Vector3::Up() * kRaise, Vector3::Down(), ground, kGroundProbe,
                                engine::LayerMask::Everything(), engine::QueryTriggerInteraction::Ignore))
    return false;
  // Ground that belongs to the car would leave the avatar standing on it.
  if (ground.collider && PartOfCar(*ground.collider, carTransform)) return false;
  // Rejects ground too far above or below the car's origin, such as a ledge or a drop beside it.
  return std::abs(ground.point.y - carTransform.position().y) <= kMaxStep;
}
