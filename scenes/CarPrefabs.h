#pragma once

#include "Scripts/Data/Enums/Cars.h"
#include "engine/math/Vector3.h"

namespace engine {
class Resources;
}  // namespace engine

class Car;
class TownLayout;

// The car templates: a body on four wheels whose values give town speeds and
// grip, the zone the avatar gets in from, the exit point on the driver's side,
// the highlight shell and the car's guide line.
class CarPrefabs {
 public:
  // Kilograms and metres: a small town car.
  static constexpr float kMass = 1200.0f;
  static constexpr engine::Vector3 kBodySize{1.4f, 0.7f, 3.6f};
  static constexpr float kWheelRadius = 0.35f;
  static constexpr float kSuspension = 0.3f;
  // Metres the zone reaches past the body on every side.
  static constexpr float kZoneMargin = 1.0f;
  // The exit point, beside the driver's door.
  static constexpr engine::Vector3 kExitPoint{-1.3f, 0.0f, 0.0f};

  static Car* Add(engine::Resources& resources, const TownLayout& layout, Cars type);
};
