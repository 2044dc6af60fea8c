#include <string>
#include <vector>

#include "Scripts/Event/SelectBaloEvent.h"
#include "tests/Scripts/UI/ShopKinds.h"

namespace {

// A backpack sold for three adverts, the ad service ready to show them.
class ShopAdvertTest : public ShopKinds {
 protected:
  ShopTile* Backpack(int adverts, bool doubleVid = false) {
    ShopTile::Row price = Priced(BuyType::Video, 0, 7, adverts);
    price.DoubleVid = doubleVid;
    ScriptShows("reward", std::deque<adstest::AdShowPlan>(6));
    Started();
    ShopTile* tile = Balo(price);
    Frame();
    return tile;
  }
  int Count() const { return store.GetInt("AdWatchCount_Baby", 0); }
  bool Worn() { return !Profile().EquippedBalos.empty(); }
};

// Each tap stores its count and flushes before the advert is asked for; the last paid advert unlocks.
TEST_F(ShopAdvertTest, ThreeAdvertsUnlockTheItemAndItsCupsAreSavedWithIt) {
  ShopTile* tile = Backpack(3);
  for (int advert = 1; advert <= 3; ++advert) {
    SCOPED_TRACE(advert);
    const int flushes = store.FlushCount();
    tile->OnlyWatchVideo();
    EXPECT_EQ(Count(), advert);
    EXPECT_GT(store.FlushCount(), flushes);
    EXPECT_EQ(tile->adcountText->text, std::to_string(advert) + "/3");
    EXPECT_FALSE(tile->IsUnlocked) << "nothing is paid before the advert";
    Settle();
  }
  EXPECT_EQ(Shown(), std::vector<std::string>(3, "rewarded watch_Balo_shop_Baby"));
  EXPECT_TRUE(tile->IsUnlocked);
  EXPECT_TRUE(Worn());
  EXPECT_EQ(Reports(), (std::vector<std::string>{"equip_balo balo_type=Baby", "buy_balo_video balo_type=Baby"}));
  EXPECT_EQ(Profile().Cup, 7);
  EXPECT_EQ(store.GetInt("Cup", -1), 7) << "the cups are saved with the unlock";
  EXPECT_EQ(Count(), 3) << "without DoubleVid the count stays";
}

TEST_F(ShopAdvertTest, WithDoubleVidTheCountStartsAgainAfterTheUnlock) {
  ShopTile* tile = Backpack(1, true);
  tile->OnlyWatchVideo();
  Settle();
  EXPECT_TRUE(tile->IsUnlocked);
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(Reports(), (std::vector<std::string>{"equip_balo balo_type=Baby", "buy_balo_video balo_type=Baby"}));
}

// The item was unlocked elsewhere (a pick-up) while its advert played: the payout pays nothing.
TEST_F(ShopAdvertTest, APayoutForAnItemOwnedMeanwhileDoesNothing) {
  ShopTile* tile = Backpack(1);
  tile->OnlyWatchVideo();
  Profile().SetUnlockBalo(BaloType::Baby);
  Settle();
  EXPECT_EQ(Shown().size(), 1u);
  EXPECT_TRUE(Reports().empty());
  EXPECT_EQ(Profile().Cup, 0);
  EXPECT_FALSE(Worn());
}

// An advert that is closed early still counts its step; the item stays locked.
TEST_F(ShopAdvertTest, AnAdvertClosedEarlyKeepsItsStepAndPaysNothing) {
  adstest::AdShowPlan closed;
  closed.reward = adstest::AdShowPlan::Reward::None;
  ScriptShows("reward", {closed});
  Started();
  ShopTile* tile = Balo(Priced(BuyType::Video, 0, 7, 1));
  Frame();
  tile->OnlyWatchVideo();
  Settle();
  EXPECT_EQ(Count(), 1);
  EXPECT_FALSE(tile->IsUnlocked);
  EXPECT_TRUE(Reports().empty());
}

// The counter is kept by value name alone, so the Default pet goes on from the Default backpack's count.
TEST_F(ShopAdvertTest, KindsSharingAValueNameShareTheCounter) {
  ScriptShows("reward", std::deque<adstest::AdShowPlan>(2));
  Started();
  balos.rawBaloDatas = {RowOf(&RawBaloData::BaloType, BaloType::Default, Priced(BuyType::Video, 0, 1, 2))};
  pets.rawPetDatas = {RowOf(&RawPetData::PetType, PetType::Default, Priced(BuyType::Video, 0, 1, 2))};
  auto* backpack = AddTile<BaloShopItem>("ShopBalo_Default");
  auto* pet = AddTile<PetShopItem>("ShopPet_Default");
  Frame();
  backpack->OnlyWatchVideo();
  Settle();
  pet->OnlyWatchVideo();
  Settle();
  EXPECT_EQ(store.GetInt("AdWatchCount_Default", 0), 2);
  EXPECT_TRUE(pet->IsUnlocked);
  EXPECT_FALSE(backpack->IsUnlocked);
}

}  // namespace
