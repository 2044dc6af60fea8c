/*
 * Opens, switches and shuts an inventory built by hand and checks which page and tab are active
 * each time. It also checks that opening brings the car tile up to date with what the profile
 * owns.
 */
#include "Scripts/UI/Inventory/InventoryShopPanel.h"

#include <string>
#include <vector>

#include "core/ui/UIPanel.h"
#include "tests/Scripts/UI/ShopKinds.h"

namespace {

// The inventory, shut, with its three pages and tabs and one car tile on the car page.
class InventoryShopPanelTest : public ShopKinds {
 protected:
  InventoryShopPanelTest() {
    engine::World::Batch batch(world());
    engine::GameObject* object = world().CreateObject("InventoryShopPanel");
    auto* screen = object->AddComponent<ZorvGame::UI::UIPanel>();
    screen->useBackground = false;
    screen->startHidden = true;
    shop = object->AddComponent<InventoryShopPanel>();
    // Pages and tabs are added in the order of the enum's entries, so the same index names a page
    // and its tab; index 2 is the car.
    for (const auto& entry : EnumTraits<InventoryType>::Entries()) {
      const std::string name(entry.name);
      shop->BarGameObjects.emplace_back(world().CreateObject("Page" + name, object->transform()));
      auto* tab = world().CreateObject("Tab" + name, object->transform())->AddComponent<TabInventory>();
      tab->bgItem = world().CreateObject("TabLit" + name, tab->transform())->AddComponent<engine::Image>();
      shop->tabInventorys.emplace_back(tab);
    }
    cars.rawCarDatas = {RowOf(&RawCarData::Cars, Cars::Car2, Priced(BuyType::Gem, 30, 5))};
    car = AddTile<CarShopItem>("ShopCar_Car2", shop->BarGameObjects[2]->transform());
    car->carType = Cars::Car2;
    shop->carShopItem = {car};
  }

  // Lists pages before tabs, so an expected result names the page first. Two open pages would both
  // appear.
  std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (const auto& page : shop->BarGameObjects)
      if (page->activeSelf()) shown.push_back(page->Name());
    for (const auto& tab : shop->tabInventorys)
      if (tab->bgItem->gameObject()->activeSelf()) shown.push_back(tab->gameObject()->Name());
    return shown;
  }

  InventoryShopPanel* shop = nullptr;
  CarShopItem* car = nullptr;
};

TEST_F(InventoryShopPanelTest, ItOpensOnTheGunsThenOnThePageChosenLast) {
  Frame();
  shop->SetInfo();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"PageGun", "TabGun"}));
  shop->tabInventorys[2]->OnSelect();
  shop->OnClose();
  // These frames give the screen time to close before it is opened again.
  Frames(30);
  Profile().SetUnlockCar(Cars::Car2);  // owned since the inventory was shut
  shop->SetInfo();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"PageCar", "TabCar"}));
  // The car was unlocked while the screen was shut, so the tile has to read the profile again on
  // opening, and its gem price goes away.
  EXPECT_TRUE(car->IsUnlocked);
  EXPECT_FALSE(IsShown(car->DiamondHolder));
}

}  // namespace
