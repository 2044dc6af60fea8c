/*
 * Asks the pool for a car, checks that its kind is the one wanted and names its door. OfType does
 * the check and swaps a wrong car for a copy of the right template, so callers of Take must be
 * ready for null when neither works.
 */
#include "Scripts/Car/PlayerCarSpawner.h"

#include <fmt/format.h>

#include "Scripts/Car/Car.h"
#include "Scripts/Car/CarPark.h"
#include "Scripts/Data/ObjectPool.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"

bool PlayerCarSpawner::HasTemplate(const ObjectPool& pool, Cars type) {
  const auto index = static_cast<std::size_t>(EnumTraits<Cars>::ToNumber(type));
  return index < pool.Cars.size() && pool.Cars[index].Get() != nullptr;
}

Car* PlayerCarSpawner::Take(ObjectPool& pool, Cars type, engine::Vector3 position, engine::Quaternion rotation) {
  Car* handed = pool.InstantiateCar(type, position, rotation);
  Car* car = handed ? OfType(pool, *handed, type) : nullptr;
  if (car) CarPark::NameDoor(*car);
  return car;
}

Car* PlayerCarSpawner::OfType(ObjectPool& pool, Car& handed, Cars type) {
  if (handed.carType == type) return &handed;
  const engine::Transform& spot = *handed.transform();
  // Copied before the car goes back, so the replacement stands where it stood whatever the pool
  // does with it.
  const engine::Vector3 position = spot.position();
  const engine::Quaternion rotation = spot.rotation();
  pool.DestroyCar(handed.carType, &handed);
  Car* prefab =
      HasTemplate(pool, type) ? pool.Cars[static_cast<std::size_t>(EnumTraits<Cars>::ToNumber(type))].Get() : nullptr;
  engine::GameObject* copy = prefab ? engine::Instantiate(*prefab->gameObject(), position, rotation) : nullptr;
  Car* car = copy ? copy->GetComponent<Car>() : nullptr;
  if (!car) {
    engine::Log::ErrorF("Fallback instantiation failed for car type: {0}", EnumName(type));
    return nullptr;
  }
  car->carType = type;
  // Has ReturnToPool destroy this car instead of handing it to a pool that did not make it.
  car->MarkAsCopy();
  copy->SetName(fmt::format("Car_{0}_Fallback", EnumName(type)));
  return car;
}
