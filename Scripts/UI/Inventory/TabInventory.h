/*
 * Ties the generic tab button to the inventory's tab type and the event its panel listens for.
 */
#pragma once

#include "Scripts/Data/Enums/InventoryType.h"
#include "Scripts/Event/SelectTapInventoryEvent.h"
#include "Scripts/UI/TabButton.h"

// A tab of the inventory.
class TabInventory : public TabButton<::InventoryType, SelectTapInventoryEvent> {
  ENGINE_BEHAVIOUR(TabInventory, "TabInventory")
};
