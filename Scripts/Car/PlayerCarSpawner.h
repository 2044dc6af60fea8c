#pragma once

#include "Scripts/Data/Enums/Cars.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class Car;
class ObjectPool;

// Takes the player's car from its pool: the car shop's equip and the taxi's
// ride both place it this way.
class PlayerCarSpawner {
 public:
  // Whether the pool has a template for the kind.
  static bool HasTemplate(const ObjectPool& pool, Cars type);
  // A car of the kind from its pool at the spot, its exit point named after
  // it (a walk can be led to the door), or none when the pool has said why.
  static Car* Take(ObjectPool& pool, Cars type, engine::Vector3 position, engine::Quaternion rotation);
  // The car the pool handed back when it is of the kind; one of another kind
  // goes back, and a fresh copy of the kind's template, named
  // "Car_<kind>_Fallback", stands in its place. None, with an error, when the
  // kind has no template to copy.
  static Car* OfType(ObjectPool& pool, Car& handed, Cars type);
};
