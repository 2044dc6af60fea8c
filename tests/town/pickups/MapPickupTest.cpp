/*
 * Checks what happens when the avatar walks into a backpack or gun pick-up on the map: it is
 * bought with gold, gems or adverts, or simply worn if already owned, and then hides. A test first
 * sets up money, ownership and adverts, then makes the pick-up with Backpack or Rifle, which run
 * its first frame, and calls Enter and Leave in place of real movement. Results are read from the
 * profile, from the unlock keys in the settings store and from whether the pick-up's object is
 * still active. Ownership has to be set before the pick-up is made when the test looks at how it
 * starts.
 */
#include "town/pickups/MapPickup.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "Scripts/Event/SelectBaloEvent.h"
#include "Scripts/Player/Player.h"
#include "engine/physics/BoxCollider.h"
#include "tests/Scripts/UI/ShopKinds.h"
#include "town/pickups/BaloRewardController.h"
#include "town/pickups/GunRewardController.h"

namespace {

using ZorvGame::Core::Runtime::EventManager::EventManager;

// The shop's tables and ad service, the avatar's body, and map pick-ups made like shop tiles.
class MapPickupTest : public ShopKinds {
 protected:
  // The Player tag and component make this body the avatar; its collider is what Enter and Leave
  // pass to the triggers.
  MapPickupTest() {
    engine::World::Batch batch(world());
    engine::GameObject* body = world().CreateObject("Player");
    body->SetTag("Player");
    body->transform()->SetPosition({0, 0, -100});
    avatar = body->AddComponent<engine::BoxCollider>();
    body->AddComponent<Player>();
  }
  BaloRewardController* Backpack(const ShopTile::Row& price) {
    // Replaces the whole table with one row, so the pick-up's price is the one given here and a
    // second call overwrites the first.
    balos.rawBaloDatas = {RowOf(&RawBaloData::BaloType, BaloType::Baby, price)};
    auto* pickup = AddTile<BaloRewardController>("BaloReward_Baby");
    // Set before the frame runs, so the pick-up knows its item when it starts and looks up the
    // price and ownership.
    pickup->baloType = BaloType::Baby;
    Frame();
    return pickup;
  }
  GunRewardController* Rifle(const ShopTile::Row& price) {
    // As with the backpack, the table holds just this gun afterwards.
    rifles.rawRifleDatas = {RowOf(&RawRifleData::GunType, GunType::Gun3, price)};
    auto* pickup = AddTile<GunRewardController>("GunReward_Gun3");
    pickup->gunType = GunType::Gun3;
    Frame();
    return pickup;
  }
  template <typename T>
  void Enter(T& pickup) {
    pickup.OnTriggerEnter(*avatar);
  }
  template <typename T>
  void Leave(T& pickup) {
    pickup.OnTriggerExit(*avatar);
  }
  // Looks in the profile's list of equipped backpacks, which is separate from being unlocked.
  bool Worn() const {
    const auto& worn = game->PlayerProfile->EquippedBalos;
    return std::find(worn.begin(), worn.end(), BaloType::Baby) != worn.end();
  }
  static bool Hidden(const engine::Component& pickup) { return !pickup.gameObject()->activeSelf(); }

  engine::Collider* avatar = nullptr;
};

// A price, the money held before walking in, and what should be left. A refused purchase must
// leave both balances as they were.
struct PurchaseCase {
  const char* name;
  BuyType buyType;
  int price;
  int gold;
  int gems;
  bool bought;
  int goldAfter;
  int gemsAfter;
};

class MapPickupPurchaseTest : public MapPickupTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(MapPickupPurchaseTest, WalkingInBuysWhatCanBeAffordedWearsItAndAddsNoCups) {
  const PurchaseCase& c = GetParam();
  Fund(c.gold, c.gems);
  // The 7 is the row's cups. A backpack does not pay them out, so Cup stays 0 even when the
  // purchase succeeds.
  BaloRewardController* pickup = Backpack(Priced(c.buyType, c.price, 7));
  Enter(*pickup);
  EXPECT_EQ(Profile().GetBaloUnlock(BaloType::Baby), c.bought);
  // A purchase is recorded in the store as well as in the profile, and a refused one writes to
  // neither.
  EXPECT_EQ(store.GetInt("Unlock_Balo_Baby", 0), c.bought ? 1 : 0);
  EXPECT_EQ(Worn(), c.bought);
  EXPECT_EQ(Hidden(*pickup), c.bought);
  EXPECT_EQ(Profile().Gold, c.goldAfter);
  EXPECT_EQ(Profile().Gem, c.gemsAfter);
  EXPECT_EQ(Profile().Cup, 0);
}

// Having exactly the price is enough: 300 gold pays 300 and leaves 0, while 299 buys nothing. 95
// gems less 90 leaves 5. A Free row is not handed out on entry, whatever the balance.
INSTANTIATE_TEST_SUITE_P(Prices, MapPickupPurchaseTest,
                         ::testing::Values(PurchaseCase{"GoldJustEnough", BuyType::Dolla, 300, 300, 0, true, 0, 0},
                                           PurchaseCase{"GoldOneShort", BuyType::Dolla, 300, 299, 0, false, 299, 0},
                                           PurchaseCase{"GemsJustEnough", BuyType::Gem, 90, 0, 95, true, 0, 5},
                                           PurchaseCase{"GemsOneShort", BuyType::Gem, 90, 0, 89, false, 0, 89},
                                           PurchaseCase{"FreeIsLeftAlone", BuyType::Free, 0, 10, 10, false, 10, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapPickupTest, StandingInsideDoesNotRepeatAndEachNewEntryCountsOneAdvert) {
  // Four shows are scripted though two are needed, so an unwanted repeat would find an advert to
  // play and appear in the list of shown ones.
  ScriptShows("reward", std::deque<adstest::AdShowPlan>(4));
  Started();
  BaloRewardController* pickup = Backpack(Priced(BuyType::Video, 0, 7, 2));
  EXPECT_TRUE(IsShown(pickup->videoIcon));
  Enter(*pickup);
  // A second entry without leaving in between asks for no further advert, so the count stays at 1
  // of 2.
  Enter(*pickup);
  Settle();
  EXPECT_EQ(store.GetInt("AdWatchCount_Baby", 0), 1);
  EXPECT_EQ(pickup->adcountText->text, "1/2");
  EXPECT_FALSE(Worn());
  // Leaving makes the pick-up ready again; the next entry shows the second advert, which reaches
  // the needed 2 and unlocks the backpack.
  Leave(*pickup);
  Enter(*pickup);
  Settle();
  EXPECT_EQ(Shown(), std::vector<std::string>(2, "rewarded reward_balo_Baby"));
  EXPECT_TRUE(Worn());
  EXPECT_TRUE(Hidden(*pickup));
  EXPECT_EQ(Profile().Cup, 0);
}

TEST_F(MapPickupTest, AnAdvertThatPaysAfterThePickUpIsGoneDoesNothing) {
  ScriptShows("reward", std::deque<adstest::AdShowPlan>(2));
  Started();
  // A single advert is enough here, so its reward would have unlocked the backpack had the pick-up
  // still been there.
  BaloRewardController* pickup = Backpack(Priced(BuyType::Video, 0, 7, 1));
  Enter(*pickup);
  // Destroyed between asking for the advert and its result, so the pointer must not be used from
  // here on.
  world().Destroy(pickup->gameObject());
  Settle();
  EXPECT_FALSE(Profile().GetBaloUnlock(BaloType::Baby));
  EXPECT_FALSE(Worn());
}

// Which of the two records of ownership is set beforehand: the unlock key in the store, or the
// profile's own list.
struct OwnedCase {
  const char* name;
  bool key;
  bool profileList;
};

class MapPickupOwnedTest : public MapPickupTest, public ::testing::WithParamInterface<OwnedCase> {};

// The price marks and the entry read ownership the same way, so an item had is never charged again.
TEST_P(MapPickupOwnedTest, AnItemOwnedEitherWayShowsNoPriceAndIsWornForFree) {
  if (GetParam().key) store.SetInt("Unlock_Balo_Baby", 1);
  if (GetParam().profileList) Profile().SetUnlockBalo(BaloType::Baby);
  // More than the price of 300, so a wrong charge would go through and show as 700 gold.
  Fund(1000, 0);
  BaloRewardController* pickup = Backpack(Priced(BuyType::Dolla, 300, 7));
  EXPECT_FALSE(IsShown(pickup->DollarHolder));
  Enter(*pickup);
  EXPECT_EQ(Profile().Gold, 1000);
  EXPECT_TRUE(Profile().GetBaloUnlock(BaloType::Baby)) << "the profile agrees with the key";
  EXPECT_TRUE(Worn());
  EXPECT_TRUE(Hidden(*pickup));
}

INSTANTIATE_TEST_SUITE_P(Ways, MapPickupOwnedTest,
                         ::testing::Values(OwnedCase{"ByTheMapKey", true, false},
                                           OwnedCase{"BoughtInTheShop", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapPickupTest, APickUpOfAWornBackpackHidesAtStartAndAnyChangeToItHidesIt) {
  Profile().SetUnlockBalo(BaloType::Baby);
  Profile().EquipBalo(BaloType::Baby);
  EXPECT_TRUE(Hidden(*Backpack(Priced(BuyType::Dolla, 300, 7))));
  // Without this the second pick-up would hide at its start too, like the first.
  Profile().UnequipBalo(BaloType::Baby);
  BaloRewardController* second = Backpack(Priced(BuyType::Dolla, 300, 7));
  EXPECT_FALSE(Hidden(*second));
  SelectBaloEvent other;
  other.BaloType = BaloType::BunnyBackpack;
  // The event for another backpack is ignored. The matching one below hides the pick-up within
  // Raise, with no frame in between and nothing actually equipped.
  EventManager::Instance().Raise(other);
  EXPECT_FALSE(Hidden(*second));
  SelectBaloEvent own;
  own.BaloType = BaloType::Baby;
  EventManager::Instance().Raise(own);
  EXPECT_TRUE(Hidden(*second));
}

TEST_F(MapPickupTest, AGunBoughtOnTheMapAddsItsCupsAndIsOwnedByTheGunShopsKey) {
  Fund(500, 0);
  GunRewardController* pickup = Rifle(Priced(BuyType::Dolla, 500, 6));
  Enter(*pickup);
  EXPECT_EQ(store.GetInt("Unlock_Gun_Gun3", 0), 1);
  // Buying the gun also puts it in use, and unlike a backpack it pays its row's 6 cups.
  EXPECT_EQ(Profile().IDGun(), static_cast<int>(GunType::Gun3));
  EXPECT_EQ(Profile().Cup, 6);
  EXPECT_EQ(Profile().Gold, 0);
  EXPECT_TRUE(Hidden(*pickup));
  // Made after the purchase, so it finds the gun owned and hides in its first frame without an
  // entry.
  EXPECT_TRUE(Hidden(*Rifle(Priced(BuyType::Dolla, 500, 6)))) << "an owned gun's pick-up hides at start";
}

}  // namespace
