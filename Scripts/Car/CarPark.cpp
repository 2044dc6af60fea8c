/*
 * Fills the town's spots at start; a spot for which the pool gives no car stays empty.
 */
#include "Scripts/Car/CarPark.h"

#include "Scripts/GameManger/GameManager.h"
#include "engine/math/Quaternion.h"

void CarPark::Start() {
  GameManager* game = GameManager::Instance();
  ObjectPool* pool = game ? game->Pool.Get() : nullptr;
  if (!pool) return;  // a town without its manager parks nothing
  for (const Spot& spot : spots)
    if (Car* car = pool->InstantiateCar(spot.model, spot.position, engine::Quaternion::Euler(0, spot.yaw, 0))) {
      car->gameObject()->SetName(spot.name);
      // Comes after the car is renamed, since the door's name is built from it: "Taxi" gives
      // "TaxiDoor".
      NameDoor(*car);
    }
}

void CarPark::NameDoor(Car& car) {
  if (engine::Transform* door = car.exitPoint.Get())
    door->gameObject()->SetName(car.gameObject()->Name() + kDoorSuffix);
}
