#include "Scripts/CamController/TouchField.h"

#include <optional>

#include "Scripts/AIBot/Ally.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/Player/Player.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"

void TouchField::OnPointerDown(engine::PointerEventData& pointer) {
  pressed_ = true;
  pointerId_ = pointer.pointerId;
  timeSinceDown_ = 0.0f;
  pointerOld_ = pointer.position;
  touchDist_ = {};
}

void TouchField::OnPointerUp(engine::PointerEventData& pointer) {
  const bool tap = timeSinceDown_ <= tapTimeThreshold &&
                   engine::Vector2::Distance(pointer.position, pointerOld_) <= tapMoveThreshold;
  pressed_ = false;
  if (tap) HandleTap(pointer.position);
}

// A finger that has not moved past the thresholds yet turns nothing, so a tap
// never nudges the camera.
void TouchField::Update() {
  if (!pressed_) {
    touchDist_ = {};
    return;
  }
  timeSinceDown_ += engine::Time::deltaTime();
  const engine::Vector2 position = PointerPosition();
  const bool dragging =
      timeSinceDown_ > tapTimeThreshold || engine::Vector2::Distance(position, pointerOld_) > tapMoveThreshold;
  touchDist_ =
      dragging ? engine::Vector2{position.x - pointerOld_.x, -(position.y - pointerOld_.y)} : engine::Vector2{};
  pointerOld_ = position;
}

engine::Vector2 TouchField::PointerPosition() const {
  const std::optional<engine::Touch> touch = engine::Input::GetTouchById(pointerId_);
  return touch ? touch->position : engine::Input::mousePosition();
}

// Zone triggers stand around allies and cars; only solid bodies take a tap.
// Beside a car the tap is the car's, and in one there is no one to talk to.
void TouchField::HandleTap(engine::Vector2 screenPosition) {
  const GameController* game = GameController::Instance();
  if (const Player* avatar = game ? game->player.Get() : nullptr; avatar && avatar->currentCar) return;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay(screenPosition), hit, tapReach,
                                engine::LayerMask::Everything(), engine::QueryTriggerInteraction::Ignore))
    return;
  if (Ally* ally = hit.collider->GetComponent<Ally>()) ally->OnClicked();
}
