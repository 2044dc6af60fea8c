/*
 * Turns the held buttons into motor, brake and steer values for the wheels. Each physics step
 * first rights a car that has lain over too long, then either holds the brakes, when no throttle
 * button is handed over, or drives. The steer angle and the time spent lying are carried from step
 * to step.
 */
#include "Scripts/Car/CarController.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace {
// Below this forward speed, m/s, the reverse button backs up rather than brakes.
constexpr float kStandingSpeed = 0.5f;
// Below this, the car's up axis points sideways or down; below kStillSpeed (m/s) it lies still.
constexpr float kUprightUp = 0.3f;
constexpr float kStillSpeed = 1.0f;
// Metres it is lifted when set back on its wheels.
constexpr float kRecoveryLift = 1.0f;
}  // namespace

void CarController::SetButtons(engine::HoldButton* throttle, engine::HoldButton* reverse, engine::HoldButton* left,
                               engine::HoldButton* right, engine::HoldButton* handbrake) {
  btnThrottle = throttle;
  btnReverse = reverse;
  btnTurnLeft = left;
  btnTurnRight = right;
  btnHandbrake = handbrake;
}

void CarController::ApplyBrakes() {
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    engine::WheelCollider* wheel = wheels[i].Get();
    if (!wheel) continue;
    wheel->SetMotorTorque(0.0f);
    wheel->SetBrakeTorque(brakeTorque);
  }
}

float CarController::ForwardSpeed() const {
  const engine::Rigidbody* rigid = body.Get();
  return rigid ? engine::Vector3::Dot(rigid->velocity(), transform()->forward()) : 0.0f;
}

// A button hidden while pressed counts as released, so a closed HUD panel cannot keep the throttle
// down.
bool CarController::Held(const engine::Handle<engine::HoldButton>& button) {
  const engine::HoldButton* held = button.Get();
  return held && held->isPressed() && held->gameObject()->activeInHierarchy();
}

void CarController::FixedUpdate() {
  RecoverIfFlipped(engine::Time::fixedDeltaTime());
  if (!HasButtons()) {
    ApplyBrakes();
    return;
  }
  Drive(engine::Time::fixedDeltaTime());
}

void CarController::Drive(float dt) {
  const bool throttle = Held(btnThrottle);
  const bool reverse = Held(btnReverse);
  const bool left = Held(btnTurnLeft);
  const bool right = Held(btnTurnRight);
  const bool handbrake = Held(btnHandbrake);
  const float speed = ForwardSpeed();
  float motor = 0.0f;
  // With neither pedal held the car coasts to a stop against a light brake.
  float brake = throttle || reverse ? 0.0f : coastBrakeTorque;
  if (throttle && speed < topSpeed) motor = motorTorque;
  // With the default values, reverse at 3 m/s forward brakes with 1200 Nm; at 0.2 m/s it pulls
  // back with 600 Nm and no brake, until the car backs up at 5 m/s.
  if (reverse && speed > kStandingSpeed) brake = brakeTorque;  // backing up starts from standing
  else if (reverse && -speed < topReverseSpeed) motor = -reverseTorque;
  // Left and right held together cancel out: 30 - 30 aims straight ahead.
  Steer((right ? maxSteerAngle : 0.0f) - (left ? maxSteerAngle : 0.0f), dt);
  const int count = static_cast<int>(wheels.size());
  for (int i = 0; i < count; ++i) {
    engine::WheelCollider* wheel = wheels[i].Get();
    if (!wheel) continue;
    // The last two wheels in the list are the rear pair: of four, indexes 2 and 3.
    const bool rear = i >= count - 2;
    wheel->SetMotorTorque(motor);
    wheel->SetBrakeTorque(handbrake && rear ? handbrakeTorque : brake);
    if (i < steeringWheels) wheel->SetSteerAngle(steer_);
  }
}

// Moves the angle toward the target by at most one step. At 120 degrees a second and a 0.02 s step
// that is 2.4 degrees, so full lock from straight takes 13 steps.
void CarController::Steer(float target, float dt) {
  const float step = steerSpeed * dt;
  steer_ = std::clamp(target, steer_ - step, steer_ + step);
}

void CarController::RecoverIfFlipped(float dt) {
  engine::Rigidbody* rigid = body.Get();
  engine::Transform& pose = *transform();
  const bool lying = pose.up().y < kUprightUp && rigid && rigid->velocity().Magnitude() < kStillSpeed;
  // Time must build up in one stretch: a moment upright or moving starts it again from zero.
  flipped_ = lying ? flipped_ + dt : 0.0f;
  if (flipped_ < flippedSeconds) return;
  flipped_ = 0.0f;
  // Keeps the heading and drops pitch and roll; the lift gives the wheels room to come down on the
  // ground.
  pose.SetPositionAndRotation(pose.position() + engine::Vector3::Up() * kRecoveryLift,
                              engine::Quaternion::Euler(0.0f, pose.eulerAngles().y, 0.0f));
  rigid->SetVelocity({});
  rigid->SetAngularVelocity({});
  engine::Log::InfoF("CarController: {0} lay on its side or roof; set back on its wheels", gameObject()->Name());
}
