/*
 * Exercises the read side of the data tables: lookup by key, by enum index, by filter and by
 * random draw. Each test fills a table's public row vector by hand, then compares the returned
 * pointers or copied values with the rows it put in. Many lookups return pointers into that
 * vector, so the table has to outlive the result and must not be resized in between. Random draws
 * take their rolls from the scripted generator of the base fixture, queued before the call.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Scripts/Data/JobDatabase.h"
#include "Scripts/Data/Tables/RawDancerInfoDataData.h"
#include "Scripts/Data/Tables/RawDancerMissonDataData.h"
#include "Scripts/Data/Tables/RawDriverMissonDataData.h"
#include "Scripts/Data/Tables/RawFlagData.h"
#include "Scripts/Data/Tables/RawHouseData.h"
#include "Scripts/Data/Tables/RawHouseUnlockData.h"
#include "Scripts/Data/Tables/RawJobCashierData.h"
#include "Scripts/Data/Tables/RawJobPoliceLevelDataData.h"
#include "Scripts/Data/Tables/RawRifleDataData.h"
#include "Scripts/Data/Tables/RawShirtDataData.h"
#include "tests/Scripts/Data/Tables/ScriptedRandomFixture.h"

namespace {

class TableLookupTest : public ScriptedRandomFixture {};

TEST_F(TableLookupTest, FirstRowOfTheKeyWins) {
  RawShirtDataData shirts;
  // Both rows share the key but differ in price, so reading 100 back proves that the first one was
  // returned; the second would give 0.
  shirts.rawShirtDatas = {{ShirtType::TankTop, BuyType::Dolla, 0, false, 0, 100, 1},
                          {ShirtType::TankTop, BuyType::Gem, 0, false, 9, 0, 1}};
  ASSERT_NE(shirts.Find(ShirtType::TankTop), nullptr);
  EXPECT_EQ(shirts.Find(ShirtType::TankTop)->Dolla, 100);
  EXPECT_EQ(shirts.Find(ShirtType::SailorShirt), nullptr);
}

TEST_F(TableLookupTest, IndexLookupsAreBoundsChecked) {
  RawRifleDataData rifles;
  rifles.rawRifleDatas.resize(2);
  rifles.rawRifleDatas[1].GunType = GunType::Gun2;
  // Comparing addresses shows that At hands out the stored row itself and not a copy.
  EXPECT_EQ(rifles.At(GunType::Gun2), &rifles.rawRifleDatas[1]);
  EXPECT_EQ(rifles.At(GunType::Gun3), nullptr);
  // Index 200 lies far beyond the two rows; the bounds check has to turn any such cast value into
  // null.
  EXPECT_EQ(rifles.At(static_cast<GunType>(200)), nullptr);
  RawHouseUnlockData unlocks;
  // The table is empty here, so even House1 is out of range.
  EXPECT_EQ(unlocks.At(HouseType::House1), nullptr);
}

TEST_F(TableLookupTest, TaxiRowIsDrawnAmongTheRoutesRows) {
  RawDriverMissonDataData taxi;
  taxi.rawDriverMissonDatas = {{1, 10, 50, 1, 60}, {2, 20, 70, 1, 60}, {1, 30, 90, 1, 60}};
  // Route 1 matches table rows 0 and 2, so roll 1 means the second match, row 2, and not table row
  // 1. Roll 0 then takes the single match of route 2. Route 7 and the empty table have no
  // candidates and give null.
  random->QueueInts({1, 0});
  EXPECT_EQ(taxi.GetRandomForRoute(1), &taxi.rawDriverMissonDatas[2]);
  EXPECT_EQ(taxi.GetRandomForRoute(2), &taxi.rawDriverMissonDatas[1]);
  EXPECT_EQ(taxi.GetRandomForRoute(7), nullptr);
  EXPECT_EQ(RawDriverMissonDataData().GetRandomForRoute(1), nullptr);
}

TEST_F(TableLookupTest, DanceMissionsDoNotRepeatUntilAllWerePlayed) {
  RawDancerMissonDataData missions;
  missions.rawDancerMissonDatas.resize(5);
  // The picker holds the memory of what was played, so the same one must be passed to each draw.
  NoRepeatPicker picker;
  std::set<const RawDancerMissonData*> firstPass;
  for (int i = 0; i < 5; ++i) firstPass.insert(missions.GetRandom(picker));
  EXPECT_EQ(firstPass.size(), 5u);
  EXPECT_EQ(picker.Used().size(), 5u);
  // All five rows are used by now, so the sixth draw starts a new round. The picker then remembers
  // just this one, which is why its size falls from 5 to 1.
  EXPECT_NE(missions.GetRandom(picker), nullptr);
  EXPECT_EQ(picker.Used().size(), 1u);
  EXPECT_EQ(RawDancerMissonDataData().GetRandom(picker), nullptr);
}

TEST_F(TableLookupTest, ChartIsTheSongsRowsSortedByTime) {
  RawTrackMusicDataData charts;
  // The row of the other track is dropped although it has the earliest time. Notes 2 and 4 tie at
  // 1.0 and keep their table order, and note 1 at 3.0 comes last.
  charts.rawTrackMusicDatas = {{MusicTrack::BreakIt, 3.0f, 1, 0, 0, 0, 1},
                               {MusicTrack::BreakIt, 1.0f, 0, 1, 0, 0, 2},
                               {static_cast<MusicTrack>(1), 0.5f, 1, 0, 0, 0, 3},
                               {MusicTrack::BreakIt, 1.0f, 0, 0, 1, 0, 4}};
  std::vector<int> ids;
  for (const auto& row : charts.GetChart(MusicTrack::BreakIt)) ids.push_back(row.NoteId);
  EXPECT_EQ(ids, (std::vector<int>{2, 4, 1}));

  RawDancerInfoDataData songs;
  // The first song has no rows in charts, so the second is the sole candidate and the result does
  // not depend on a roll.
  songs.rawDancerInfoDatas = {{static_cast<MusicTrack>(2), "none", 3, 10}, {MusicTrack::BreakIt, "x", 6, 10}};
  EXPECT_EQ(songs.GetRandomWithChart(charts), &songs.rawDancerInfoDatas[1]);
  EXPECT_EQ(songs.GetRandomWithChart(RawTrackMusicDataData()), nullptr);
}

TEST_F(TableLookupTest, FilteredLookups) {
  RawJobCashierData products;
  products.rawJobCashiers = {{ShopType::IcecreamShop, ProdType::baked_cookie, "Cookie", 1, 5, 1},
                             {ShopType::GroceryStore, ProdType::food_ham, "Ham", 8, 2, 1},
                             {ShopType::IcecreamShop, ProdType::baked_cupcake, "Cupcake", 3, 3, 1}};
  // Matches keep their table order, so Cupcake, the third row, becomes element 1.
  const auto icecream = products.GetProducts(ShopType::IcecreamShop);
  ASSERT_EQ(icecream.size(), 2u);
  EXPECT_EQ(icecream[1]->Name, "Cupcake");

  RawHouseData houses;
  houses.rawHouses = {{HouseType::House1, RoomType::Floor_1_Entrance, 1, 100, 1, "Floor"},
                      {HouseType::House1, RoomType::Floor_1_Kitchen, 1, 200, 1, "Counter"},
                      {HouseType::House2, RoomType::Floor_3, 1, 900, 5, "Roof_Floor"}};
  // House, room and id together form the key: the same house and room with id 2 finds nothing.
  EXPECT_EQ(houses.Find(HouseType::House1, RoomType::Floor_1_Kitchen, 1)->Name, "Counter");
  EXPECT_EQ(houses.Find(HouseType::House1, RoomType::Floor_1_Kitchen, 2), nullptr);
  EXPECT_EQ(houses.GetHouse(HouseType::House1).size(), 2u);
  EXPECT_EQ(houses.GetRoom(HouseType::House2, RoomType::Floor_3).size(), 1u);

  RawFlagData flags;
  flags.rawFlags = {{0, FlagType::Andorra, "Andorra", "a"},
                    {1, FlagType::United_Arab_Emirates, "United Arab Emirates", "b"}};
  // The map is keyed by the enumerator's spelling with underscores, while the row's own text has
  // spaces.
  const auto byName = flags.ByName();
  ASSERT_EQ(byName.count("United_Arab_Emirates"), 1u);
  EXPECT_EQ(byName.at("United_Arab_Emirates")->FlagID, 1);
}

TEST_F(TableLookupTest, LevelInfoTakesTheFirstRowOfTheLevel) {
  RawJobPoliceLevelDataData levels;
  // Level 2 appears twice. The single lookup stops at Rookie, while the full list still holds all
  // three rows.
  levels.rawJobPoliceLevelDatas = {{1, 100, "Cadet"}, {2, 150, "Rookie"}, {2, 999, "Late duplicate"}};
  const auto two = levels.GetLevelInfo(2);
  ASSERT_TRUE(two);
  EXPECT_EQ(two->requiredExp, 150);
  EXPECT_EQ(two->title, "Rookie");
  EXPECT_FALSE(levels.GetLevelInfo(3));
  EXPECT_EQ(levels.GetAllLevelInfo().size(), 3u);

  JobDatabase database;
  // The database stores the address of the table, so levels must stay alive while it is in use.
  database.JobDataAssets[JobType::Police] = &levels;
  EXPECT_EQ(database.GetJobData(JobType::Police), &levels);
  EXPECT_EQ(database.GetJobData(JobType::PetWalking), nullptr);
}

}  // namespace
