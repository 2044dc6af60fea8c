#pragma once

#include "Scripts/Data/Enums/Cars.h"
#include "core/Runtime/TickableManager/TickableBehaviour.h"
#include "engine/object/Handle.h"

// A car of the town; its kind says which pool it goes back to.
class Car : public ZorvGame::Core::Runtime::TickManager::TickableBehaviour {
  ENGINE_BEHAVIOUR(Car, "Car")

 public:
  ::Cars carType = ::Cars::Car1;
  bool isJoin = false;
  // The wheel-collider controller the HUD's car controls drive.
  engine::Handle<engine::Behaviour> carController;
  // The highlight shown while the avatar stands in the car's zone.
  engine::Handle<engine::Behaviour> outline;
};
