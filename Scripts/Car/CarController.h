#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/HoldButton.h"

// Drives a car's wheels from five held touch buttons: throttle and reverse
// turn the driven wheels, left and right steer the front pair, the handbrake
// locks the rear pair. With no buttons handed over (a parked car) it holds
// every brake.
class CarController : public engine::Behaviour {
  ENGINE_BEHAVIOUR(CarController, "CarController")

 public:
  engine::Handle<engine::Rigidbody> body;
  // Front wheels first; the first steeringWheels of them steer.
  std::vector<engine::Handle<engine::WheelCollider>> wheels;
  int steeringWheels = 2;
  // Newton metres per driven wheel, forward and back.
  float motorTorque = 900.0f;
  float reverseTorque = 600.0f;
  // Newton metres per wheel: the foot brake, the handbrake on the rear pair,
  // and the rolling drag that slows a car with no button held.
  float brakeTorque = 1200.0f;
  float handbrakeTorque = 2000.0f;
  float coastBrakeTorque = 150.0f;
  // Degrees of the front wheels at full lock; degrees per second they turn.
  float maxSteerAngle = 30.0f;
  float steerSpeed = 120.0f;
  // Seconds a car lies on its side or roof, nearly still, before it is set back on its wheels.
  float flippedSeconds = 2.0f;
  // Metres per second: the motor stops pulling above these.
  float topSpeed = 14.0f;
  float topReverseSpeed = 5.0f;

  // The five touch slots the HUD hands over while the avatar drives.
  engine::Handle<engine::HoldButton> btnThrottle;
  engine::Handle<engine::HoldButton> btnReverse;
  engine::Handle<engine::HoldButton> btnTurnLeft;
  engine::Handle<engine::HoldButton> btnTurnRight;
  engine::Handle<engine::HoldButton> btnHandbrake;

  void SetButtons(engine::HoldButton* throttle, engine::HoldButton* reverse, engine::HoldButton* left,
                  engine::HoldButton* right, engine::HoldButton* handbrake);
  void ClearButtons() { SetButtons(nullptr, nullptr, nullptr, nullptr, nullptr); }
  // Starts the touch controls afresh after the slots changed: the wheels straight ahead.
  void SetUpTouchControls() { steer_ = 0.0f; }
  // Motor off and every brake on.
  void ApplyBrakes();
  bool HasButtons() const { return btnThrottle.Get() != nullptr; }
  // Metres per second along the car's forward axis; negative backing up.
  float ForwardSpeed() const;

  void FixedUpdate() override;

 private:
  static bool Held(const engine::Handle<engine::HoldButton>& button);
  void Drive(float dt);
  void Steer(float target, float dt);
  // A car on its side or roof is set back on its wheels once it has lain still long enough.
  void RecoverIfFlipped(float dt);

  float steer_ = 0.0f;    // degrees, right positive
  float flipped_ = 0.0f;  // seconds on its side or roof
};
