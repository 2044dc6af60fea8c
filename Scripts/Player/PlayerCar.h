#pragma once

#include "Scripts/Car/CarController.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"

// The controller of the car in the avatar's reach, which the HUD's car
// controls drive once the avatar gets in.
class PlayerCar : public engine::Behaviour {
  ENGINE_BEHAVIOUR(PlayerCar, "PlayerCar")

 public:
  engine::Handle<CarController> currentCar;  // a car's controller, or none
};
