#pragma once

namespace engine {
class World;
}  // namespace engine

class TownLayout;

// The taxi job in the town: its manager, the routes' pickup and destination
// points gathered under two parents with their ids and trigger volumes, and
// the cars parked along the streets.
class TaxiPrefab {
 public:
  static constexpr const char* kPickups = "TaxiPickups";
  static constexpr const char* kDestinations = "TaxiDestinations";
  // Metres from the player to the car within which the car button shows: the
  // car zone's reach from the car's pivot, so the zone's button is not hidden.
  static constexpr float kCarButtonDistance = 3.0f;

  static void Add(engine::World& world, const TownLayout& layout);

 private:
  static void AddParkedCars(engine::World& world, const TownLayout& layout);
};
