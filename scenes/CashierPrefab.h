#pragma once

#include "Scripts/Data/Content/TownLayout.h"

namespace engine {
class GameObject;
class Resources;
class World;
}  // namespace engine

class BotCashier;
class CashierManager;

// The cashier job in the town: its manager ("CashierManager") wired to the shop
// of the layout (the stand point with its take-job trigger "CashierStandTrigger",
// hidden until the job is chosen; the counter trigger; the three queue slots; the door and aisle
// points; the two shelves to browse), and the pooled customer template.
class CashierPrefab {
 public:
  static constexpr const char* kManagerName = "CashierManager";
  static constexpr const char* kCustomerName = "BotCashier";
  static constexpr const char* kStandTriggerName = "CashierStandTrigger";
  // Metres round a shelf where its browsers stand.
  static constexpr float kBrowseReach = 1.0f;

  // After the map's hub and the HUD with the cashier's screens.
  static CashierManager* Add(engine::World& world, const TownLayout& layout);
  static BotCashier* AddCustomerTemplate(engine::Resources& resources);

 private:
  static void AddTriggers(engine::World& world, const TownLayout& layout, CashierManager& manager);
  static void AddTrigger(engine::GameObject& object, const TownLayout::Marker* marker);
  static void AddShelves(const TownLayout& layout, CashierManager& manager);
};
