#pragma once

#include <vector>

#include "Scripts/Data/Enums/Cars.h"
#include "Scripts/Data/Enums/GunType.h"
#include "Scripts/Data/Enums/InventoryType.h"
#include "Scripts/Data/Enums/PetType.h"
#include "Scripts/UI/Inventory/CarShopItem.h"
#include "Scripts/UI/Inventory/GunShopItem.h"
#include "Scripts/UI/Inventory/PetShopItem.h"
#include "Scripts/UI/Inventory/TabInventory.h"
#include "core/ui/BaseUI.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

class SelectCarEvent;
class SelectGunEvent;
class SelectPetEvent;
class SelectTapInventoryEvent;

// Scripts/UI/Inventory: the inventory, its tabs and its tiles: guns, pets and cars. Owning a
// gun is a stored flag of its own; pets and cars are in the profile's unlock
// lists. Tapping an owned gun or car wears it again; a worn pet is taken off.

// The inventory: three pages of tiles (guns, pets, cars) behind three tabs. It
// opens on the page shown last (remembered while the game runs) with every
// tile refreshed.
class InventoryShopPanel : public ZorvGame::UI::BaseUI {
  ENGINE_BEHAVIOUR(InventoryShopPanel, "InventoryShopPanel")

 public:
  std::vector<engine::Handle<GunShopItem>> gunShopItems;
  // The pages, indexed by InventoryType value, and their tabs in the same order.
  std::vector<engine::Handle<engine::GameObject>> BarGameObjects;
  std::vector<engine::Handle<PetShopItem>> petShopItems;
  std::vector<engine::Handle<CarShopItem>> carShopItem;
  std::vector<engine::Handle<TabInventory>> tabInventorys;

  void OnEnable() override;
  void OnDisable() override;

  // Fills and shows the inventory; the HUD has hidden its controls first.
  void SetInfo();
  void OnClose();
  void SelectLastActiveTab();
  void SetDisiableAllBarItem();
  void SetGunInfo();
  void SetPetInfo();
  void SetCarInfo();
  void SelectTapEventCallback(const SelectTapInventoryEvent& e);

  ::InventoryType currentTab() const { return _currentTabType; }

 private:
  void OnSelectGun(const SelectGunEvent& e);
  void OnSelectPet(const SelectPetEvent& e);
  void OnSelectCar(const SelectCarEvent& e);

  ::InventoryType _currentTabType = ::InventoryType::Gun;
  ::InventoryType _tapSelectType = ::InventoryType::Gun;
  ::GunType _currentGunType = ::GunType::Gun1;
  ::PetType _currentPetType = ::PetType::Default;
  ::Cars _currentCarType = ::Cars::Car1;
};
