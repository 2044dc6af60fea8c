#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Resources;
class Transform;
class World;
}  // namespace engine

class ButtonBuildHome;
class HouseManager;
class RawHouse;
class RawHouseData;
struct TownLayout;

// The two houses on their plots: one build pad and one model per row of the
// house table, laid out by rule (each room a row of pads from the plot's front,
// the rooms in room order over two columns, each model just behind its pad),
// the doors at their markers, the first house's ceiling and the house manager.
class HousePrefabs {
 public:
  static constexpr const char* kManagerName = "HouseManager";
  static constexpr const char* kCeilingName = "House1Ceiling";

  // "HousePad_House1_Floor_1_Entrance_1": what a script walks to.
  static std::string PadName(const RawHouse& row);
  static std::string ModelName(const RawHouse& row);

  static HouseManager* Add(engine::World& world, engine::Resources& resources, const RawHouseData& table,
                           const TownLayout& layout);

 private:
  static void AddHouse(engine::World& world, engine::Resources& resources, const RawHouseData& table,
                       const TownLayout& layout, const std::string& house);
  static ButtonBuildHome* AddPad(engine::World& world, engine::Resources& resources, const RawHouse& row,
                                 engine::Vector3 at);
  static void AddPriceLabel(engine::World& world, ButtonBuildHome& pad);
  static void AddModel(engine::World& world, engine::Resources& resources, const RawHouse& row, engine::Vector3 at,
                       int room);
  static void AddDoors(engine::World& world, engine::Resources& resources, const TownLayout& layout);
  static engine::GameObject* AddCeiling(engine::World& world, engine::Resources& resources, const TownLayout& layout);
};
