#pragma once

#include <string>
#include <vector>

#include "Scripts/Data/Enums/Cars.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

// The cars standing in the town when it starts, taken from their pools once
// the pools are up; each is named after its spot.
class CarPark : public engine::Behaviour {
  ENGINE_BEHAVIOUR(CarPark, "CarPark")

 public:
  struct Spot {
    std::string name;
    engine::Vector3 position;
    float yaw = 0.0f;  // degrees
    Cars model = Cars::Car1;
  };
  std::vector<Spot> spots;  // set by the scene

  void Start() override;
};
