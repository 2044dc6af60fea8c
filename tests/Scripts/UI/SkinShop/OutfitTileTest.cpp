/*
 * Taps backpack, hat and shirt tiles through OnlyWatchVideo and checks what each tap leaves in the
 * profile, on the tile's glow, in the raised events and in the reports. The fixture subscribes one
 * listener to the three select events before a test body runs, and the listener turns each event
 * into a line of text. Tests that need an item already worn go through Owned, which makes the
 * first tap and then empties the heard list, so later expectations cover only the taps made in the
 * test itself.
 */
#include <string>
#include <vector>

#include "Scripts/Event/EquipHatEvent.h"
#include "Scripts/Event/EquipShirtEvent.h"
#include "Scripts/Event/SelectBaloEvent.h"
#include "Scripts/Event/SelectHatEvent.h"
#include "Scripts/Event/SelectShirtEvent.h"
#include "tests/Scripts/UI/ShopKinds.h"

namespace {

using ZorvGame::Core::Runtime::EventManager::EventManager;

// What the outfit events carried, in order, as "Event value".
class OutfitTileTest : public ShopKinds {
 protected:
  // The first listener() call creates the component and the next two reuse it, so all three event
  // types land in one list and their relative order is kept.
  OutfitTileTest() {
    EventManager& events = EventManager::Instance();
    events.AddListener(&listener(), &Listener::OnBalo);
    events.AddListener(&listener(), &Listener::OnHat);
    events.AddListener(&listener(), &Listener::OnShirt);
  }

  class Listener : public engine::Behaviour {
    ENGINE_BEHAVIOUR(Listener, "Tests.OutfitListener")

   public:
    std::vector<std::string> heard;
    void OnBalo(const SelectBaloEvent& e) { heard.push_back("SelectBaloEvent " + EnumName(e.BaloType)); }
    void OnHat(const SelectHatEvent& e) { heard.push_back("SelectHatEvent " + EnumName(e.HatType)); }
    void OnShirt(const SelectShirtEvent& e) { heard.push_back("SelectShirtEvent " + EnumName(e.ShirtType)); }
  };
  Listener& listener() {
    if (!listener_) listener_ = world().CreateObject("Listener")->AddComponent<Listener>();
    return *listener_;
  }
  // The first tap on a free tile both unlocks and wears the item, so the caller's next tap is one
  // on a worn item. The heard list must be cleared after that tap, or its event would precede the
  // expected ones. Reports are not cleared here.
  ShopTile* Owned(ShopTile* tile) {
    Frame();
    Fund(0, 0);
    tile->OnlyWatchVideo();  // free
    listener().heard.clear();
    return tile;
  }

 private:
  Listener* listener_ = nullptr;
};

TEST_F(OutfitTileTest, TappingAWornBackpackTakesItOffWithItsOwnType) {
  ShopTile* tile = Owned(Balo(Priced(BuyType::Free, 0, 0)));
  ASSERT_EQ(Profile().EquippedBalos, std::vector<BaloType>{BaloType::Baby});
  EXPECT_TRUE(IsShown(tile->glow));
  tile->OnlyWatchVideo();
  EXPECT_TRUE(Profile().EquippedBalos.empty());
  EXPECT_FALSE(IsShown(tile->glow));
  // Taking off still names Baby, so the event alone doesn't tell worn from removed. The check
  // comes before the third tap, which wears the backpack again.
  EXPECT_EQ(listener().heard, std::vector<std::string>{"SelectBaloEvent Baby"});
  tile->OnlyWatchVideo();
  EXPECT_EQ(Profile().EquippedBalos, std::vector<BaloType>{BaloType::Baby});
  EXPECT_EQ(Reports().back(), "equip_balo balo_type=Baby");
}

// Several backpacks are worn at once: each tile lights while its own backpack is worn, whatever the event says.
TEST_F(OutfitTileTest, EveryBackpackTileLightsForItsOwnBackpack) {
  balos.rawBaloDatas = {RowOf(&RawBaloData::BaloType, BaloType::Baby, Priced(BuyType::Free, 0, 0)),
                        RowOf(&RawBaloData::BaloType, BaloType::Pouch, Priced(BuyType::Free, 0, 0))};
  auto* baby = AddTile<BaloShopItem>("ShopBalo_Baby");
  baby->baloType = BaloType::Baby;
  auto* pouch = AddTile<BaloShopItem>("ShopBalo_Pouch");
  pouch->baloType = BaloType::Pouch;
  Frame();
  baby->OnlyWatchVideo();
  pouch->OnlyWatchVideo();
  EXPECT_TRUE(IsShown(baby->glow));
  EXPECT_TRUE(IsShown(pouch->glow));
  // Baby's second tap removes only Baby; Pouch was tapped once and must stay lit although the
  // latest event names another backpack.
  baby->OnlyWatchVideo();
  EXPECT_FALSE(IsShown(baby->glow));
  EXPECT_TRUE(IsShown(pouch->glow));
}

TEST_F(OutfitTileTest, TappingTheWornHatPutsTheDefaultBack) {
  ShopTile* tile = Owned(Hat(Priced(BuyType::Free, 0, 0)));
  ASSERT_EQ(Profile().HatType, HatType::HairFire);
  // Counted after Owned, since the reports may already hold entries from wearing the hat.
  const std::size_t reports = Reports().size();
  tile->OnlyWatchVideo();
  EXPECT_EQ(Profile().HatType, HatType::Default);
  // The fallback of -1 differs from the expected 0, so a value that was never stored fails the
  // check.
  EXPECT_EQ(store.GetInt("hair_type", -1), 0);
  // Unlike a backpack, a removed hat is announced by what replaces it: Default, not HairFire.
  EXPECT_EQ(listener().heard, std::vector<std::string>{"SelectHatEvent Default"});
  EXPECT_EQ(Reports().size(), reports) << "taking off is not reported";
}

// The bodies' own shirts are owned with an empty unlock list; tapping the worn Default only says so again.
TEST_F(OutfitTileTest, TheDefaultShirtIsAlwaysOwnedAndTappingItWornChangesNothing) {
  // Both rows cost 100, so the tiles can't count as unlocked merely for being free.
  shirts.rawShirtDatas = {RowOf(&RawShirtData::ShirtType, ShirtType::Default, Priced(BuyType::Dolla, 100, 1)),
                          RowOf(&RawShirtData::ShirtType, ShirtType::GirlDefault, Priced(BuyType::Dolla, 100, 1))};
  auto* male = AddTile<ShirtShopItem>("ShopShirt_Default");
  auto* female = AddTile<ShirtShopItem>("ShopShirt_GirlDefault");
  female->shirtType = ShirtType::GirlDefault;
  Frame();
  EXPECT_TRUE(male->IsUnlocked);
  EXPECT_TRUE(female->IsUnlocked);
  EXPECT_FALSE(IsShown(male->LockIcon));
  EXPECT_TRUE(IsShown(male->glow));
  // Owned isn't used here, so the heard list and the reports also cover the opening frame: one
  // event and no report in the whole test.
  male->OnlyWatchVideo();
  EXPECT_EQ(Profile().ShirtType, ShirtType::Default);
  EXPECT_EQ(Profile().Gold, 0);
  EXPECT_EQ(listener().heard, std::vector<std::string>{"SelectShirtEvent Default"});
  EXPECT_TRUE(Reports().empty());
}

}  // namespace
