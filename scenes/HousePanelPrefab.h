#pragma once

#include "Scripts/Data/Enums/HouseType.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

class HousePanel;
class ItemHouse;
class UIManager;

// The house list over the HUD ("HousePanel", its close button
// "HousePanelClose"), one row per house: "HouseGo_<house>" takes the player
// there, "HouseBuy_<house>" plays an advert towards unlocking it; beside them
// "HouseName_", "HousePercent_", "HouseAds_", "HouseIcon_" and "HouseLock_".
class HousePanelPrefab {
 public:
  static constexpr const char* kPanelName = "HousePanel";
  static constexpr const char* kCloseButtonName = "HousePanelClose";
  static constexpr HouseType kRows[] = {HouseType::House1, HouseType::House2};

  static HousePanel* Add(engine::World& world, UIManager& hub, engine::GameObject& canvas);

 private:
  static ItemHouse* AddRow(engine::World& world, engine::Transform& window, HouseType house, int index);
};
