#pragma once

#include <string>
#include <vector>

#include "Scripts/Data/Enums/Cars.h"

class Car;
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

// The cars standing in the town when it starts, taken from their pools once
// the pools are up; each is named after its spot, and its exit point after
// the car with kDoorSuffix, so a walk can be led to the door (as to the
// player's own car).
class CarPark : public engine::Behaviour {
  ENGINE_BEHAVIOUR(CarPark, "CarPark")

 public:
  static constexpr const char* kDoorSuffix = "Door";

  struct Spot {
    std::string name;
    engine::Vector3 position;
    float yaw = 0.0f;  // degrees
    Cars model = Cars::Car1;
  };
  std::vector<Spot> spots;  // set by the scene

  void Start() override;
  // Names the car's exit point after the car.
  static void NameDoor(Car& car);
};
