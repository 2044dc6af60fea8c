#pragma once

#include <vector>

#include "core/ui/BaseUI.h"
#include "engine/object/Handle.h"
#include "town/house/ItemHouse.h"

// The house list: one row per house, opened from the HUD's side bar.
class HousePanel : public ZorvGame::UI::BaseUI {
  ENGINE_BEHAVIOUR(HousePanel, "HousePanel")

 public:
  std::vector<engine::Handle<ItemHouse>> items;  // in list order, set by the scene

  void Open();
  void SetInfor();
  void Close();
};
