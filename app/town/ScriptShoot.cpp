/*
 * Aims and fires by touch at the nearest living character of a given name. Each Step picks the
 * target anew, presses the shoot button if it is not yet held, measures how far the camera's view
 * is off the line from muzzle to chest, and drags a second finger to reduce that error. The
 * correction is spread over many frames, so Step must be called repeatedly while it returns kHold.
 * Its failure and completion paths go through LetGo, which lifts both fingers and resets their
 * state.
 */
#include "app/town/ScriptShoot.h"

#include <algorithm>
#include <cmath>

#include "Scripts/CamController/CameraController.h"
#include "Scripts/Interface/IDamageable.h"
#include "Scripts/Player/GunForPlayer.h"
#include "Scripts/Player/Player.h"
#include "Scripts/Player/PlayerGun.h"
#include "app/town/ScriptWalk.h"
#include "engine/loop/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"

namespace {
using engine::Vector2;
using engine::Vector3;

// Of each error, the share the drag of one frame turns away: the camera smooths the drag over the next frames,
// so taking all of it at once would swing past.
constexpr float kGain = 0.15f;
// A thumb moves at most this far in a frame, in pixels.
constexpr float kMostDrag = 2.0f;
// Where a character is shot: its chest, above its feet.
constexpr float kChestHeight = 1.2f;
// A thumb that has drifted this near the screen's edge is put down at the centre again.
constexpr float kEdgeMargin = 0.2f;

// Yaw is 0 along +z and grows to the right: (1, 0, 0) gives 90 degrees.
float YawOf(Vector3 v) { return std::atan2(v.x, v.z) * engine::Mathf::Rad2Deg; }
// Expects a unit vector, where y = -0.5 gives 30 degrees down. The clamp keeps a length a rounding
// error above 1 from making asin return NaN.
float PitchOf(Vector3 v) { return std::asin(std::clamp(-v.y, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg; }

// Brings a difference of two yaws to the short way round: from 170 to -170 is -340, which becomes
// 20 to the right instead of nearly a full turn left.
float Wrapped(float degrees) {
  while (degrees > 180.0f) degrees -= 360.0f;
  while (degrees < -180.0f) degrees += 360.0f;
  return degrees;
}
}  // namespace

Vector2 ScriptShoot::AimError(Vector3 forward, Vector3 wanted) {
  const Vector3 from = forward.Normalized();
  const Vector3 to = wanted.Normalized();
  return {Wrapped(YawOf(to) - YawOf(from)), PitchOf(to) - PitchOf(from)};
}

// The camera turns right by a drag to the right and down by one toward the screen's bottom.
Vector2 ScriptShoot::DragFor(float yawError, float pitchError, float degreesPerPixel) {
  // Without a positive turn rate there is no drag to work out, and the division below would be by
  // zero or flip the direction.
  if (degreesPerPixel <= 0.0f) return {};
  const auto limited = [](float pixels) { return std::clamp(pixels, -kMostDrag, kMostDrag); };
  // At 0.1 degrees per pixel an error of 1 degree asks for 1.5 pixels, while 10 degrees would ask
  // for 15 and is cut to 2. Pitch is negated because it counts downward as positive while screen y
  // grows upward.
  return {limited(yawError * kGain / degreesPerPixel), limited(-pitchError * kGain / degreesPerPixel)};
}

ScriptStep ScriptShoot::Step(engine::Engine& engine, ScriptPointers& pointers, std::string& problem) {
  const engine::GameObject* body = engine.world().Find(ScriptWalk::kAvatarName);
  const Player* avatar = body ? body->GetComponent<Player>() : nullptr;
  const engine::Camera* camera = engine::Camera::main();
  const CameraController* rig = CameraController::Instance();
  if (!avatar || !camera || !rig) {
    problem =
        avatar ? "no camera to aim with" : "no active object named '" + std::string(ScriptWalk::kAvatarName) + "'";
    return LetGo(engine, pointers, ScriptStep::kFailed);
  }
  const engine::GameObject* target = NearestStanding(engine, avatar->transform()->position());
  // Checked before the button is pressed, so with nobody left standing no shot is started.
  if (!target) return LetGo(engine, pointers, ScriptStep::kDone);
  if (!shooting_) {
    if (!pointers.Press(engine, kShootButton, problem)) return LetGo(engine, pointers, ScriptStep::kFailed);
    shooting_ = true;
  }
  const ::PlayerGun* holder = avatar->PlayerGun.Get();
  const GunForPlayer* gun = holder ? holder->gun.Get() : nullptr;
  // With no gun in hand the camera's own position stands in for the muzzle, so aiming still has a
  // line to follow.
  const Vector3 muzzle = gun ? gun->MuzzlePosition() : camera->transform()->position();
  const Vector3 chest = target->transform()->position() + Vector3::Up() * kChestHeight;
  const Vector2 error = AimError(camera->transform()->forward(), chest - muzzle);
  // On target the aiming finger rests where it is, but the button stays down and the step goes on;
  // the fight is done only when no target is found.
  if (std::abs(error.x) <= kOnTarget && std::abs(error.y) <= kOnTarget) return ScriptStep::kHold;
  Drag(engine, pointers, *camera, DragFor(error.x, error.y, rig->shootRotateSpeed));
  return ScriptStep::kHold;
}

engine::GameObject* ScriptShoot::NearestStanding(engine::Engine& engine, Vector3 at) const {
  engine::GameObject* nearest = nullptr;
  float best = 0.0f;
  for (IDamageable* character : engine.world().FindAll<IDamageable>()) {
    // IDamageable is an interface, so the cast across to Component is what leads to the object and
    // its name; one that is not a component is passed over.
    auto* component = dynamic_cast<engine::Component*>(character);
    engine::GameObject* object = component ? component->gameObject() : nullptr;
    if (!object || object->Name() != target_ || character->IsDead()) continue;
    const float distance = Vector3::Distance(object->transform()->position(), at);
    // The null test lets the first candidate in whatever its distance; on a tie the one found
    // earlier stays.
    if (!nearest || distance < best) nearest = object, best = distance;
  }
  return nearest;
}

void ScriptShoot::Drag(engine::Engine& engine, ScriptPointers& pointers, const engine::Camera& camera, Vector2 by) {
  const Vector2 screen{static_cast<float>(camera.pixelWidth()), static_cast<float>(camera.pixelHeight())};
  const Vector2 centre = screen * 0.5f;
  // With a margin of 0.2 the finger may stray 0.3 of the screen from the centre: on a width of
  // 1000, between 200 and 800.
  const bool nearEdge = std::abs(fingerAt_.x - centre.x) > screen.x * (0.5f - kEdgeMargin) ||
                        std::abs(fingerAt_.y - centre.y) > screen.y * (0.5f - kEdgeMargin);
  if (dragFinger_ >= 0 && nearEdge) pointers.LiftFinger(engine, dragFinger_), dragFinger_ = -1;
  if (dragFinger_ < 0) {
    fingerAt_ = centre;
    dragFinger_ = pointers.PutFinger(engine, fingerAt_);
    // This frame's drag is dropped, as the finger has only just landed; the next Step measures the
    // error again and moves it.
    return;
  }
  fingerAt_ = fingerAt_ + by;
  pointers.MoveFinger(engine, dragFinger_, fingerAt_);
}

ScriptStep ScriptShoot::LetGo(engine::Engine& engine, ScriptPointers& pointers, ScriptStep step) {
  // Guarded by the finger id and the flag, so it can be called at any stage, and a second call
  // lifts nothing.
  if (dragFinger_ >= 0) pointers.LiftFinger(engine, dragFinger_);
  dragFinger_ = -1;
  std::string ignored;
  if (shooting_) pointers.Release(engine, kShootButton, ignored);
  shooting_ = false;
  return step;
}
