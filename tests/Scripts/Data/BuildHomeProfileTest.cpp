/*
 * Checks how BuildHomeProfile turns a house table into numbered pieces, and how their built and
 * active states travel to and from a key-value store. The constructor gives each distinct row an
 * index and loads the stored state, so a test puts its keys into the store before it builds the
 * profile. Unlocking and activating then change the state by index, and the tests read the result
 * from the store's text or from the profile's own lists. Within one test the store keeps earlier
 * writes until DeleteAll removes them.
 */
#include "Scripts/Data/BuildHomeProfile.h"

#include <gmock/gmock.h>

#include "tests/Scripts/Data/ProfileTables.h"
#include "tests/Scripts/Data/StoreFixture.h"

namespace {

using ::testing::ElementsAre;

// Five pieces of house 1 (one repeated), three of house 2.
RawHouseData EightPieces() {
  // Indices follow row order with the repeat skipped: House1 takes 0 to 4 and House2 takes 5 to 7.
  // The tests below rely on these numbers, so adding or moving a row here changes their expected
  // lists.
  return MakeHouseTable({Piece(HouseType::House1, RoomType::Floor_1_Entrance, 0),
                         Piece(HouseType::House1, RoomType::Floor_1_Kitchen, 0),
                         Piece(HouseType::House1, RoomType::Floor_1_Kitchen, 1),
                         Piece(HouseType::House1, RoomType::Floor_1_Kitchen, 0),
                         Piece(HouseType::House1, RoomType::Floor_2_Entrance, 0),
                         Piece(HouseType::House1, RoomType::Floor_2_Bedroom, 0),
                         Piece(HouseType::House2, RoomType::Floor_1_MainRoom, 0),
                         Piece(HouseType::House2, RoomType::Floor_2_Base, 0),
                         Piece(HouseType::House2, RoomType::Floor_3, 0)});
}

class BuildHomeProfileTest : public StoreFixture {
 protected:
  // Profiles receive the address of this table, so it is a member and outlives the local profiles.
  RawHouseData houses = EightPieces();
};

TEST_F(BuildHomeProfileTest, RepeatedPieceIsWarnedAndGetsNoElement) {
  const BuildHomeProfile home(&houses);

  EXPECT_EQ(home.itemIndexMap.size(), 8u);
  EXPECT_EQ(home.homeItems.size(), 8u);
  int index = -1;
  // Floor_2_Entrance stands at row position 4, but the repeated kitchen before it takes no index,
  // so it gets 3.
  ASSERT_TRUE(home.TryGetItemIndex(HouseType::House1, RoomType::Floor_2_Entrance, 0, index));
  EXPECT_EQ(index, 3);
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{"Duplicate RawHouse entry: House1-Floor_1_Kitchen-0"}));
}

TEST_F(BuildHomeProfileTest, FirstSaveWritesTheDefaultsWithoutFlushing) {
  const BuildHomeProfile home(&houses);
  home.Save();
  EXPECT_EQ(store.GetString("HOME_ITEMS"), "0,0,0,0,0,0,0,0");
  EXPECT_EQ(store.GetString("HOME_LAST_UNLOCK"), "House1|Floor_1_Entrance|0");
  EXPECT_EQ(store.GetString("HOME_ACTIVE_ITEMS"), "");
  // The fallback of -1 tells a written 0 from a key that was never set.
  EXPECT_EQ(store.GetInt("BuildFloor3House2", -1), 0);
  EXPECT_EQ(store.FlushCount(), 0);
}

TEST_F(BuildHomeProfileTest, ShortStoredListIsPaddedWithUnbuiltPieces) {
  // Three stored values meet eight pieces: they fill indices 0 to 2 and the other five become 0,
  // so a list saved for a shorter table still loads.
  store.SetString("HOME_ITEMS", "1,1,0");
  const BuildHomeProfile home(&houses);
  EXPECT_THAT(home.homeItems, ElementsAre(1, 1, 0, 0, 0, 0, 0, 0));
  EXPECT_TRUE(home.IsHomeItemUnlocked(HouseType::House1, RoomType::Floor_1_Kitchen, 0));
  EXPECT_FALSE(home.IsHomeItemUnlocked(HouseType::House1, RoomType::Floor_1_Kitchen, 1));
}

TEST_F(BuildHomeProfileTest, StoredStateLoadsBack) {
  store.SetString("HOME_LAST_UNLOCK", "House2|Floor_3|0");
  store.SetString("HOME_ACTIVE_ITEMS", "5,2");
  store.SetInt("BuildFloor2House2", 1);
  // A floor flag loads as true from 1 but as false from 2, so the check is not merely for a value
  // other than 0.
  store.SetInt("BuildFloor1House1", 2);
  const BuildHomeProfile home(&houses);
  EXPECT_EQ(home.GetLastUnlockedItem(), BuildHomeProfile::Piece(HouseType::House2, RoomType::Floor_3, 0));
  EXPECT_THAT(home.activeItems, ElementsAre(5, 2));
  EXPECT_TRUE(home.bFloor2Houise2);
  EXPECT_FALSE(home.bFloor1Houise1);
}

TEST_F(BuildHomeProfileTest, UnlockOfAnUnknownPieceWarnsAndChangesNothing) {
  BuildHomeProfile home(&houses);
  home.UnlockHomeItem(HouseType::House2, RoomType::Floor_1_Kitchen, 4);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "UnlockHomeItem failed: House2-Floor_1_Kitchen-4 không tồn tại trong RawHouseData."));
  // The last unlocked piece is still the default, the table's first row, and the missing key shows
  // that the failed unlock saved nothing.
  EXPECT_EQ(home.GetLastUnlockedItem(), BuildHomeProfile::Piece(HouseType::House1, RoomType::Floor_1_Entrance, 0));
  EXPECT_FALSE(store.HasKey("HOME_ITEMS"));
}

TEST_F(BuildHomeProfileTest, UnlockWithoutAProfileSavesTheHouseStateOnly) {
  BuildHomeProfile home(&houses);
  home.UnlockHomeItem(HouseType::House2, RoomType::Floor_2_Base, 0);
  // House2 Floor_2_Base has index 6, so the seventh value turns to 1. The unlock saves by itself,
  // with no call to Save.
  EXPECT_EQ(store.GetString("HOME_ITEMS"), "0,0,0,0,0,0,1,0");
  EXPECT_EQ(store.GetString("HOME_LAST_UNLOCK"), "House2|Floor_2_Base|0");
  EXPECT_EQ(store.FlushCount(), 0);
}

TEST_F(BuildHomeProfileTest, SetItemActiveSavesEvenWithoutAChange) {
  BuildHomeProfile home(&houses);
  home.SetItemActive(HouseType::House1, RoomType::Floor_2_Bedroom, 0, true);
  home.SetItemActive(HouseType::House1, RoomType::Floor_1_Entrance, 0, true);
  home.SetItemActive(HouseType::House1, RoomType::Floor_2_Bedroom, 0, true);
  // The list keeps the order of activation, not of index: the bedroom (4) came before the entrance
  // (0). Activating the bedroom again neither adds an entry nor moves it.
  EXPECT_THAT(home.activeItems, ElementsAre(4, 0));

  // Emptying the store makes the next write visible. Kitchen 1 was not active, so the list stays
  // 4,0, yet the call must write it again; otherwise "absent" would come back.
  store.DeleteAll();
  home.SetItemActive(HouseType::House1, RoomType::Floor_1_Kitchen, 1, false);
  EXPECT_EQ(store.GetString("HOME_ACTIVE_ITEMS", "absent"), "4,0");

  home.SetItemActive(HouseType::House1, RoomType::Floor_2_Bedroom, 0, false);
  EXPECT_EQ(store.GetString("HOME_ACTIVE_ITEMS"), "0");

  // The table has no such garage, so the call must leave the emptied store without the key.
  store.DeleteAll();
  home.SetItemActive(HouseType::House2, RoomType::Floor_1_Garage, 9, true);
  EXPECT_FALSE(store.HasKey("HOME_ACTIVE_ITEMS"));
}

TEST_F(BuildHomeProfileTest, UnlockPercentCountsBuiltPiecesOfOneHouse) {
  RawHouseData table = MakeHouseTable({});
  // The rows go in before the profile is built, because the constructor makes the index from them.
  for (int id = 0; id < 8; ++id) table.rawHouses.push_back(Piece(HouseType::House1, RoomType::Floor_1_LivingRoom, id));
  BuildHomeProfile home(&table);
  for (int id = 0; id < 3; ++id) home.UnlockHomeItem(HouseType::House1, RoomType::Floor_1_LivingRoom, id);
  // Three of eight pieces give 3 / 8 * 100 = 37.5. House2 has no row in this table and must yield
  // 0, not the result of dividing by zero.
  EXPECT_FLOAT_EQ(home.GetUnlockPercentByHouse(HouseType::House1), 37.5f);
  EXPECT_FLOAT_EQ(home.GetUnlockPercentByHouse(HouseType::House2), 0.0f);
}

TEST_F(BuildHomeProfileTest, WithoutAHouseTableNothingCanBeBuilt) {
  BuildHomeProfile home(nullptr);
  home.UnlockHomeItem(HouseType::House1, RoomType::Floor_1_Entrance, 0);
  EXPECT_TRUE(home.homeItems.empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "BuildHomeProfile: no house table; no piece can be built"));
}

}  // namespace
