#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"

class Car;
class SelectCarEvent;

// The player's own car: a car equipped in the shop is taken from its pool
// beside the avatar, in place of the one equipped before; during the taxi
// job it becomes the ride's car.
class PlayerCarSpawner : public engine::Behaviour {
  ENGINE_BEHAVIOUR(PlayerCarSpawner, "PlayerCarSpawner")

 public:
  // Metres the spot beside the avatar may move to reach the navigation mesh.
  static constexpr float kMeshReach = 5.0f;

  void OnEnable() override;
  void OnDisable() override;

  Car* ownCar() const { return ownCar_.Get(); }

 private:
  void OnSelectCar(const SelectCarEvent& e);

  engine::Handle<Car> ownCar_;
};
