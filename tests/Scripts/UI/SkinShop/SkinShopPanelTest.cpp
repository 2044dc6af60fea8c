#include "Scripts/UI/SkinShop/SkinShopPanel.h"

#include <string>
#include <vector>

#include "Scripts/Event/ConfirmAvatarEvent.h"
#include "core/ui/UIPanel.h"
#include "tests/Scripts/UI/ShopKinds.h"

namespace {

// The skin shop, shut, with its five pages and tabs and one hat tile on the hat page.
class SkinShopPanelTest : public ShopKinds {
 protected:
  SkinShopPanelTest() {
    engine::World::Batch batch(world());
    engine::GameObject* object = world().CreateObject("SkinShopPanel");
    auto* screen = object->AddComponent<ZorvGame::UI::UIPanel>();
    screen->useBackground = false;
    screen->startHidden = true;
    shop = object->AddComponent<SkinShopPanel>();
    for (const auto& entry : EnumTraits<ShopTabType>::Entries()) {
      const std::string name(entry.name);
      engine::GameObject* page = world().CreateObject("Page" + name, object->transform());
      shop->BarGameObjects.emplace_back(page);
      auto* tab = world().CreateObject("Tab" + name, object->transform())->AddComponent<TabShop>();
      tab->bgItem = world().CreateObject("TabLit" + name, tab->transform())->AddComponent<engine::Image>();
      shop->tabShops.emplace_back(tab);
    }
    hats.rawHatDatas = {RowOf(&RawHatData::HatType, HatType::HairFire, Priced(BuyType::Dolla, 250, 2))};
    hat = AddTile<HatShopItem>("ShopHat_HairFire", Page(ShopTabType::Hat).transform());
    hat->hatType = HatType::HairFire;
    shop->hatShopItems = {hat};
  }

  engine::GameObject& Page(ShopTabType tab) { return *shop->BarGameObjects[static_cast<std::size_t>(tab)]; }
  TabShop& Tab(ShopTabType tab) { return *shop->tabShops[static_cast<std::size_t>(tab)]; }
  std::vector<std::string> ShownPages() {
    std::vector<std::string> shown;
    for (const auto& page : shop->BarGameObjects)
      if (page->activeSelf()) shown.push_back(page->Name());
    return shown;
  }
  std::vector<std::string> LitTabs() {
    std::vector<std::string> lit;
    for (const auto& tab : shop->tabShops)
      if (tab->bgItem->gameObject()->activeSelf()) lit.push_back(tab->gameObject()->Name());
    return lit;
  }
  void Reopen() {
    shop->OnClose();
    Frames(30);
    shop->SetInfo();
  }

  SkinShopPanel* shop = nullptr;
  HatShopItem* hat = nullptr;
};

TEST_F(SkinShopPanelTest, TheFirstOpeningShowsTheShirtPage) {
  Frame();
  shop->SetInfo();
  EXPECT_TRUE(shop->IsVisible());
  EXPECT_EQ(ShownPages(), std::vector<std::string>{"PageShirt"});
  EXPECT_EQ(LitTabs(), std::vector<std::string>{"TabShirt"});
}

// The page shown last is shown again, its tab lit, while the game runs.
TEST_F(SkinShopPanelTest, ReopeningShowsThePageChosenLastWithItsTabLit) {
  Frame();
  shop->SetInfo();
  Tab(ShopTabType::Hat).OnSelect();
  EXPECT_EQ(ShownPages(), std::vector<std::string>{"PageHat"});
  Reopen();
  EXPECT_EQ(shop->currentTab(), ShopTabType::Hat);
  EXPECT_EQ(ShownPages(), std::vector<std::string>{"PageHat"});
  EXPECT_EQ(LitTabs(), std::vector<std::string>{"TabHat"});
}

TEST_F(SkinShopPanelTest, ATabEventNamingNoPageLeavesThePageShown) {
  Frame();
  shop->SetInfo();
  Tab(ShopTabType::Balo).OnSelect();
  shop->BarGameObjects.resize(4);  // the face page is gone
  Tab(ShopTabType::Face).OnSelect();
  EXPECT_EQ(ShownPages(), std::vector<std::string>{"PageBalo"});
  shop->BarGameObjects.resize(3);  // and the backpack page too
  Reopen();
  EXPECT_EQ(shop->currentTab(), ShopTabType::Shirt) << "a remembered page past the pages starts over";
  EXPECT_EQ(ShownPages(), std::vector<std::string>{"PageShirt"});
}

// A tile on a page the opening hides is refreshed too, so an item unlocked since is shown owned and never charged.
TEST_F(SkinShopPanelTest, OpeningRefreshesTheTilesOfHiddenPages) {
  Frame();
  shop->SetInfo();
  ASSERT_FALSE(hat->IsUnlocked);
  shop->OnClose();
  Frames(30);
  Profile().SetUnlockHat(HatType::HairFire);  // unlocked while the shop was shut
  shop->SetInfo();
  EXPECT_FALSE(Page(ShopTabType::Hat).activeSelf());
  EXPECT_TRUE(hat->IsUnlocked);
  EXPECT_FALSE(IsShown(hat->LockIcon));
}

// A confirmed avatar refreshes the outfit tiles of the open shop; a shut one waits to be opened.
TEST_F(SkinShopPanelTest, AConfirmedAvatarRefreshesTheOpenShopOnly) {
  Frame();
  const auto confirm = [] {
    ZorvGame::Core::Runtime::EventManager::EventManager::Instance().Raise(ConfirmAvatarEvent{});
  };
  Profile().SetUnlockHat(HatType::HairFire);
  confirm();
  EXPECT_FALSE(hat->IsUnlocked) << "the shut shop is filled as it opens";
  shop->SetInfo();
  Profile().Hats[static_cast<std::size_t>(HatType::HairFire)] = 0;
  confirm();
  EXPECT_FALSE(hat->IsUnlocked);
}

}  // namespace
