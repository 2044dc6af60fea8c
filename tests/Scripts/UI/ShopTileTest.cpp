#include "Scripts/UI/ShopTile.h"

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "Scripts/Data/PlayerPrefParamater.h"
#include "tests/Scripts/UI/ShopKinds.h"

namespace {

// A kind of tile, the name its reports carry and what it logs when the player is short of money.
struct KindCase {
  const char* kind;
  ShopKinds::Maker make;
  const char* valueName;
  const char* shortOfGold;
  const char* shortOfGems;
  // Pets and cars are placed beside the player; without one, only the purchase is reported.
  bool reportsEquipWithoutPlayer;
  // Without its row a tile does nothing; these kinds say so as the tile fills itself, or when it is tapped.
  bool warnsOnFill;
  bool warnsOnTap;
  const char* missingRow;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.kind; }

class ShopKindTest : public ShopKinds, public ::testing::WithParamInterface<KindCase> {
 protected:
  ShopTile* Make(const ShopTile::Row& price) {
    ShopTile* tile = (this->*GetParam().make)(price);
    Frame();  // the tile starts and fills itself
    return tile;
  }
  std::vector<std::string> Expected(const std::string& bought) const {
    const std::string param = std::string(GetParam().kind) + "_type=" + GetParam().valueName;
    std::vector<std::string> expected;
    if (GetParam().reportsEquipWithoutPlayer) expected.push_back("equip_" + std::string(GetParam().kind) + " " + param);
    expected.push_back(bought + " " + param);
    return expected;
  }
};

// The equip report comes first, the purchase second; the money, the unlock and the cups are saved together.
TEST_P(ShopKindTest, AGoldPurchaseSpendsOnceAndReportsTheEquipThenThePurchase) {
  ShopTile* tile = Make(Priced(BuyType::Dolla, 300, 3));
  Fund(1000, 50);
  tile->OnlyWatchVideo();
  EXPECT_TRUE(tile->IsUnlocked);
  EXPECT_FALSE(IsShown(tile->LockIcon));
  EXPECT_EQ(Reports(), Expected("buy_" + std::string(GetParam().kind) + "_dolla"));
  EXPECT_EQ(store.GetInt("Gold", -1), 700);
  EXPECT_EQ(store.GetInt("Gem", -1), 50);
  EXPECT_EQ(store.GetInt("Cup", -1), 3);
}

TEST_P(ShopKindTest, AGemPurchaseSpendsGemsAndReportsItsOwnName) {
  ShopTile* tile = Make(Priced(BuyType::Gem, 40, 10));
  Fund(1000, 50);
  tile->OnlyWatchVideo();
  EXPECT_TRUE(tile->IsUnlocked);
  EXPECT_EQ(Reports(), Expected("buy_" + std::string(GetParam().kind) + "_gem"));
  EXPECT_EQ(store.GetInt("Gold", -1), 1000);
  EXPECT_EQ(store.GetInt("Gem", -1), 10);
  EXPECT_EQ(store.GetInt("Cup", -1), 10);
}

// One short of the price: a line at information level, and nothing else at all.
TEST_P(ShopKindTest, OneShortOfThePriceChangesNothing) {
  for (const auto& [price, line] : {std::pair{Priced(BuyType::Dolla, 300, 3), GetParam().shortOfGold},
                                    std::pair{Priced(BuyType::Gem, 40, 3), GetParam().shortOfGems}}) {
    SCOPED_TRACE(line);
    ShopTile* tile = Make(price);
    Fund(299, 39);
    log.Clear();
    tile->OnlyWatchVideo();
    EXPECT_FALSE(tile->IsUnlocked);
    EXPECT_TRUE(IsShown(tile->LockIcon));
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(Profile().Gold, 299);
    EXPECT_EQ(Profile().Gem, 39);
    EXPECT_EQ(Profile().Cup, 0);
    EXPECT_EQ(log.Texts(engine::LogLevel::Info), std::vector<std::string>{line});
    EXPECT_FALSE(store.HasKey("Gold")) << "nothing was saved";
    world().Destroy(tile->gameObject());
    Frame();
  }
}

// Two tiles of one item (a stale one filled while the item was locked): the second tap never charges again.
TEST_P(ShopKindTest, AnItemOwnedSinceTheTileWasFilledIsNeverChargedAgain) {
  ShopTile* first = Make(Priced(BuyType::Dolla, 300, 3));
  ShopTile* stale = (this->*GetParam().make)(Priced(BuyType::Dolla, 300, 3));
  Frame();
  Fund(1000, 0);
  first->OnlyWatchVideo();
  stale->IsUnlocked = false;  // as it was filled, before the first purchase
  stale->OnBuyDolla();
  EXPECT_EQ(Profile().Gold, 700);
  EXPECT_EQ(Profile().Cup, 3);
  EXPECT_TRUE(stale->IsUnlocked);
  EXPECT_EQ(Reports(), Expected("buy_" + std::string(GetParam().kind) + "_dolla"));
}

// A free row is taken on the first tap, reported as an advert purchase, and gains no cups.
TEST_P(ShopKindTest, AFreeItemIsTakenOnTheFirstTapWithoutCups) {
  ShopTile* tile = Make(Priced(BuyType::Free, 0, 5));
  EXPECT_FALSE(IsShown(tile->LockIcon));
  tile->OnlyWatchVideo();
  EXPECT_TRUE(tile->IsUnlocked);
  EXPECT_EQ(Reports(), Expected("buy_" + std::string(GetParam().kind) + "_video"));
  EXPECT_EQ(Profile().Cup, 0);
}

// A tile whose row is missing from its table stays inert: nothing is spent, owned or reported.
TEST_P(ShopKindTest, ATileWithoutItsRowDoesNothingAndSaysSoWhereItsKindDoes) {
  ShopTile* tile = (this->*GetParam().make)(Priced(BuyType::Dolla, 300, 3));
  balos.rawBaloDatas.clear();
  faces.rawFaceDatas.clear();
  hats.rawHatDatas.clear();
  shirts.rawShirtDatas.clear();
  pants.rawPantDatas.clear();
  rifles.rawRifleDatas.clear();
  pets.rawPetDatas.clear();
  cars.rawCarDatas.clear();
  animations.rawAnimationDatas.resize(1);  // Run alone: the dance's position is past the table
  Fund(1000, 50);
  Frame();
  const std::vector<std::string> said{GetParam().missingRow};
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning), GetParam().warnsOnFill ? said : std::vector<std::string>{});
  log.Clear();
  tile->OnlyWatchVideo();
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning), GetParam().warnsOnTap ? said : std::vector<std::string>{});
  EXPECT_FALSE(tile->IsUnlocked);
  EXPECT_EQ(Profile().Gold, 1000);
  EXPECT_TRUE(Reports().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShopKindTest,
    ::testing::Values(KindCase{"balo", &ShopKinds::Balo, "Baby", "Not enough gold to purchase this balo.",
                               "Not enough gems to purchase this balo.", true, false, true,
                               "RawBaloData for BaloType Baby not found."},
                      KindCase{"face", &ShopKinds::Face, "CutePink", "Not enough gold to purchase this face.",
                               "Not enough gems to purchase this face.", true, false, false, ""},
                      KindCase{"hat", &ShopKinds::Hat, "HairFire", "Not enough gold to purchase this hat.",
                               "Not enough gems to purchase this hat.", true, false, true,
                               "RawHatData for HatType HairFire not found."},
                      KindCase{"shirt", &ShopKinds::Shirt, "BlueFlyShirt", "Not enough gold to purchase this shirt.",
                               "Not enough gems to purchase this shirt.", true, true, true,
                               "RawShirtData for ShirtType BlueFlyShirt not found."},
                      KindCase{"pant", &ShopKinds::Pant, "JeanScratch", "Not enough gold to purchase this pant.",
                               "Not enough gems to purchase this pant.", true, true, true,
                               "RawPantData for PantsType JeanScratch not found."},
                      KindCase{"gun", &ShopKinds::Gun, "Gun3", "Not enough gold to purchase this gun.",
                               "Not enough gems to purchase this gun.", true, true, false,
                               "RawRifleData for GunType Gun3 not found."},
                      KindCase{"pet", &ShopKinds::PetTile, "CelestialDragon", "Not enough gold to purchase this pet.",
                               "Not enough gems to purchase this pet.", false, false, true,
                               "RawPetData for PetType CelestialDragon not found."},
                      KindCase{"car", &ShopKinds::CarTile, "Car2", "Not enough gold to purchase this car.",
                               "Not enough gems to purchase this car.", false, false, false, ""},
                      KindCase{"animation", &ShopKinds::Animation, "Sneak",
                               "Not enough gold to purchase this animation.",
                               "Not enough gems to purchase this animation.", true, true, false,
                               "RawAnimationData for AnimationType Sneak not found."}),
    [](const auto& info) { return std::string(info.param.kind); });

using ShopBadInputTest = ShopKinds;

// A price below zero (the lowest int could not even be negated) is not sold, and nothing is spent or given.
TEST_F(ShopBadInputTest, APriceBelowZeroIsNotSold) {
  ShopTile* tile = Balo(Priced(BuyType::Dolla, std::numeric_limits<int>::min(), 3));
  Frame();
  Fund(1000, 0);
  tile->OnlyWatchVideo();
  EXPECT_FALSE(tile->IsUnlocked);
  EXPECT_EQ(Profile().Gold, 1000);
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            std::vector<std::string>{"ShopTile: Baby costs -2147483648, below zero; not sold"});
}

// An unlock list too short to hold the item cannot own it, so the money stays where it is.
TEST_F(ShopBadInputTest, AnItemTheUnlockListCannotHoldCostsNothing) {
  ShopTile* tile = Balo(Priced(BuyType::Dolla, 300, 3));
  Frame();
  Fund(1000, 0);
  Profile().Balo.resize(1);
  tile->OnlyWatchVideo();
  EXPECT_FALSE(tile->IsUnlocked);
  EXPECT_EQ(Profile().Gold, 1000);
  EXPECT_EQ(Profile().Cup, 0);
  EXPECT_TRUE(Reports().empty());
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            std::vector<std::string>{"ShopTile: Baby cannot be marked owned; nothing is spent"});
}

// Prices and wallets at the edges of an int: a purchase spends exactly the price or nothing, and cups stop at the top.
TEST_F(ShopBadInputTest, PricesAtTheIntLimitsSpendExactlyThePriceOrNothing) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct Case {
    const char* name;
    BuyType currency;
    int wallet;
    int cupsHeld;
    bool sold;
    int walletAfter;
    int cupsAfter;
  };
  const std::vector<Case> cases = {
      {"AllTheGoldThereIs", BuyType::Dolla, kMax, kMax - 1, true, 0, kMax},
      {"OneGoldShort", BuyType::Dolla, kMax - 1, 0, false, kMax - 1, 0},
      {"AStoredDebtOfGold", BuyType::Dolla, kMin, 0, false, kMin, 0},
      {"AllTheGemsThereAre", BuyType::Gem, kMax, kMax, true, 0, kMax},
      {"AStoredDebtOfGems", BuyType::Gem, kMin, 0, false, kMin, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.DeleteAll();
    ShopTile* tile = Balo(Priced(c.currency, kMax, kMax));
    Frame();
    const bool gold = c.currency == BuyType::Dolla;
    Fund(gold ? c.wallet : 0, gold ? 0 : c.wallet);
    Profile().Cup = c.cupsHeld;
    Profile().Balo.assign(Profile().Balo.size(), 0);
    tile->OnlyWatchVideo();
    EXPECT_EQ(tile->IsUnlocked, c.sold);
    EXPECT_EQ(gold ? Profile().Gold : Profile().Gem, c.walletAfter);
    EXPECT_EQ(Profile().Cup, c.cupsAfter);
    if (c.sold) {
      EXPECT_EQ(store.GetInt(gold ? "Gold" : "Gem", -1), c.walletAfter);
    }
    world().Destroy(tile->gameObject());
    Frame();
  }
}

// A list stored by a later version, with more items than this one knows: the extra places survive a purchase.
TEST_F(ShopBadInputTest, AStoredUnlockListLongerThanTheItemsKeepsItsExtraPlacesThroughAPurchase) {
  ShopTile* tile = Balo(Priced(BuyType::Dolla, 300, 3));
  Frame();
  Fund(1000, 0);
  std::vector<int> stored(Profile().Balo.size() + 3, 0);
  stored.back() = 1;
  Profile().Balo = stored;
  tile->OnlyWatchVideo();
  ASSERT_TRUE(tile->IsUnlocked);
  stored[static_cast<std::size_t>(BaloType::Baby)] = 1;
  std::string expected;
  for (const int owned : stored) expected += (expected.empty() ? "" : ",") + std::to_string(owned);
  EXPECT_EQ(store.GetString(PlayerPrefParamater::BALO_SHOP), expected);
  EXPECT_EQ(Profile().Gold, 700);
}

// A store whose every save lets a finger tap the tile again before the save ends.
class TapWhileSaving : public engine::MemorySettingsStore {
 public:
  bool Flush() override {
    if (ShopTile* shown = tile.Get(); shown && taps > 0) {
      --taps;
      shown->OnlyWatchVideo();
    }
    return MemorySettingsStore::Flush();
  }
  engine::Handle<ShopTile> tile;
  int taps = 0;
};

TEST_F(ShopBadInputTest, ATapWhileThePurchaseIsSavingNeverChargesTwice) {
  for (const BuyType currency : {BuyType::Dolla, BuyType::Gem}) {
    SCOPED_TRACE(EnumName(currency));
    TapWhileSaving saving;
    engine::SettingsStore::SetCurrent(&saving);
    ShopTile* tile = Balo(Priced(currency, 300, 3));
    Frame();
    Fund(1000, 1000);
    Profile().Cup = 0;
    Profile().Balo.assign(Profile().Balo.size(), 0);
    saving.tile = tile;
    saving.taps = 3;
    const std::size_t reportsBefore = Reports().size();
    tile->OnlyWatchVideo();
    EXPECT_TRUE(tile->IsUnlocked);
    EXPECT_EQ(Profile().Gold + Profile().Gem, 1700);
    EXPECT_EQ(Profile().Cup, 3);
    EXPECT_EQ(saving.GetInt(currency == BuyType::Dolla ? "Gold" : "Gem", -1), 700);
    int purchases = 0;
    const std::vector<std::string> reports = Reports();
    for (std::size_t i = reportsBefore; i < reports.size(); ++i) purchases += reports[i].rfind("buy_", 0) == 0;
    EXPECT_EQ(purchases, 1);
    engine::SettingsStore::SetCurrent(&store);
    world().Destroy(tile->gameObject());
    Frame();
  }
}

}  // namespace
