/*
 * Tests the pad rules directly on a profile and a table, with no pads in the world. ShouldShow
 * weighs the built pieces, the pads already shown, the floor flags and the last built piece;
 * CheckTriggerOpenFloor sets the floor flag that a built row stands for. The flags link the two,
 * as one writes what the other reads. Both tests run lists of cases, each on a fresh profile.
 */
#include "town/house/HousePadRules.h"

#include <functional>
#include <vector>

#include "tests/town/house/HouseFixture.h"

namespace {

using Piece = BuildHomeProfile::Piece;

class HousePadRulesTest : public HouseFixture {
 protected:
  // The last piece is an argument, so a case can name one that was never built. Pads come out in
  // table order, and the expected lists have to follow it.
  std::vector<Piece> Shown(const Piece& last) {
    std::vector<Piece> shown;
    for (const RawHouse& row : table.rawHouses) {
      const Piece pad{row.HouseType, row.RoomType, row.Id};
      if (HousePadRules::ShouldShow(Home(), table, pad, last)) shown.push_back(pad);
    }
    return shown;
  }
};

const Piece kFirst{HouseType::House1, RoomType::Floor_1_Entrance, 1};
const Piece kEntrance2{HouseType::House1, RoomType::Floor_1_Entrance, 2};
const Piece kEntrance3{HouseType::House1, RoomType::Floor_1_Entrance, 3};
const Piece kKitchen1{HouseType::House1, RoomType::Floor_1_Kitchen, 1};
const Piece kKitchen2{HouseType::House1, RoomType::Floor_1_Kitchen, 2};
const Piece kKitchen3{HouseType::House1, RoomType::Floor_1_Kitchen, 3};
const Piece kLiving1{HouseType::House1, RoomType::Floor_1_LivingRoom, 1};
const Piece kGarage1{HouseType::House1, RoomType::Floor_1_Garage, 1};
const Piece kMain2{HouseType::House2, RoomType::Floor_1_MainRoom, 2};
const Piece kBase1{HouseType::House2, RoomType::Floor_2_Base, 1};
const Piece kRoom1{HouseType::House2, RoomType::Floor_2_Room_1, 1};
// No row has id 0, so this piece stands for a profile without a build.
const Piece kNothingBuilt{HouseType::House1, RoomType::Floor_1_Entrance, 0};

// Marks pieces built but opens no floor. That is why a case can build kFirst and still not see the
// first pads of the ground floor rooms.
void Build(BuildHomeProfile& home, std::initializer_list<Piece> pieces) {
  for (const auto& [house, room, id] : pieces) home.UnlockHomeItem(house, room, id);
}

struct ShowCase {
  const char* name;
  std::function<void(BuildHomeProfile&)> before;
  Piece last;
  std::vector<Piece> shown;
};

TEST_F(HousePadRulesTest, TheFirstRuleThatHoldsDecidesWhichPadsShow) {
  const std::vector<ShowCase> cases{
      {"AFreshProfileShowsOnlyTheFirstPad", [](BuildHomeProfile&) {}, kNothingBuilt, {kFirst}},
      {"PieceTwoOfThreeShowsPadThreeAndNothingElse",
       [](BuildHomeProfile& home) {
         // The kitchen has three pieces. With the second one last, the chain stays in the room and
         // the living room remains closed.
         Build(home, {kFirst, kEntrance2, kEntrance3, kKitchen1, kKitchen2});
       },
       kKitchen2,
       {kKitchen3}},
      {"TheLastPieceOfARoomShowsTheNextRoomAndPassesOnPastARoomOfOnePiece",
       [](BuildHomeProfile& home) {
         // Kitchen 3 ends its room, so the living room opens. That room has a single piece, so the
         // chain goes on to the garage, which has two, and stops there.
         Build(home, {kFirst, kEntrance2, kEntrance3, kKitchen1, kKitchen2, kKitchen3});
       },
       kKitchen3,
       {kLiving1, kGarage1}},
      {"TheLastRoomOfAHouseOpensNothingFurther",
       [](BuildHomeProfile& home) {
         // Floor_2_Room_1 is the final room of House2 in the table. kFirst is built as well, so
         // its own pad stays hidden.
         Build(home, {kFirst, kRoom1});
       },
       kRoom1,
       {}},
      {"ABuiltPieceIsHiddenEvenWhenItWasShown",
       [](BuildHomeProfile& home) {
         // The pad is recorded as shown first and built afterwards; being built wins.
         home.SetItemActive(HouseType::House1, RoomType::Floor_1_Kitchen, 2, true);
         Build(home, {kFirst, kKitchen2});
       },
       kKitchen2,
       {kKitchen3}},
      {"AShownPadStaysShownAfterTheLastPieceMovesOn",
       [](BuildHomeProfile& home) {
         // The chain from Entrance 2 gives only Entrance 3. Kitchen 2 shows because it was
         // recorded.
         home.SetItemActive(HouseType::House1, RoomType::Floor_1_Kitchen, 2, true);
         Build(home, {kFirst, kEntrance2});
       },
       kEntrance2,
       {kEntrance3, kKitchen2}},
      {"TheGroundFloorFlagShowsPadOneOfItsRooms",
       [](BuildHomeProfile& home) {
         Build(home, {kFirst});
         // The flag adds the kitchen, living room and garage; Entrance 2 comes from the chain
         // after kFirst.
         home.bFloor1Houise1 = true;
       },
       kFirst,
       {kEntrance2, kKitchen1, kLiving1, kGarage1}},
      {"TheFlagOfTheUpperFloorOfTheSecondHouseShowsItsBase",
       [](BuildHomeProfile& home) {
         Build(home, {kFirst});
         // This flag brings in piece 1 of Floor_2_Base. Entrance 2 again comes from the chain.
         home.bFloor1Houise2 = true;
       },
       kFirst,
       {kEntrance2, kBase1}},
      {"TheRoomChainRunsInTheHouseOfTheLastPiece",
       [](BuildHomeProfile& home) {
         // Main room 2 ends its room, and the base has one piece, so Room_1 opens too. House1
         // gains nothing, though its first piece is built.
         Build(home, {kFirst, kMain2});
       },
       kMain2,
       {kBase1, kRoom1}},
      {"ALastPieceTheTableDoesNotKnowOpensNothing",
       [](BuildHomeProfile& home) { Build(home, {kFirst}); },
       Piece{HouseType::House1, RoomType::Floor_1_Kitchen, 9},
       {}},
  };
  for (const ShowCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The store is emptied before the reload so that nothing an earlier case saved reaches the
    // next.
    store.DeleteAll();
    Reload();
    c.before(Home());
    EXPECT_EQ(Shown(c.last), c.shown);
  }
}

TEST_F(HousePadRulesTest, OnlyTheNamedPieceOfItsRoomOpensAFloor) {
  struct FloorCase {
    const char* name;
    RawHouse row;
    // The one flag the row should set, or nullptr when it should set none.
    bool BuildHomeProfile::*flag;
  };
  // Some of these rows are not in the fixture's table, such as Floor_2_Entrance; the rule works
  // from the row it is handed.
  const std::vector<FloorCase> cases{
      {"GroundFloorOfTheFirstHouse", Row(HouseType::House1, RoomType::Floor_1_Entrance, 1, "Floor"),
       &BuildHomeProfile::bFloor1Houise1},
      {"UpperFloorOfTheFirstHouse", Row(HouseType::House1, RoomType::Floor_2_Entrance, 1, "Floor"),
       &BuildHomeProfile::bFloor2Houise1},
      {"StairOfTheSecondHouse", Row(HouseType::House2, RoomType::Floor_1_MainRoom, 2, "Floor_1_MainRoom_UpStair_1"),
       &BuildHomeProfile::bFloor1Houise2},
      {"BaseFloorOfTheSecondHouse", Row(HouseType::House2, RoomType::Floor_2_Base, 1, "Floor_2_Base_Floor"),
       &BuildHomeProfile::bFloor2Houise2},
      {"TopStairOfTheSecondHouse", Row(HouseType::House2, RoomType::Floor_2_Base, 2, "Floor_2_Base_Upstair_1"),
       &BuildHomeProfile::bFloor3Houise2},
      {"TheNameInAnotherRoomOpensNothing", Row(HouseType::House1, RoomType::Floor_1_Kitchen, 1, "Floor"), nullptr},
      {"TheRoomInTheOtherHouseOpensNothing", Row(HouseType::House2, RoomType::Floor_1_Entrance, 1, "Floor"), nullptr},
  };
  const std::vector<bool BuildHomeProfile::*> flags{
      &BuildHomeProfile::bFloor1Houise1, &BuildHomeProfile::bFloor2Houise1, &BuildHomeProfile::bFloor1Houise2,
      &BuildHomeProfile::bFloor2Houise2, &BuildHomeProfile::bFloor3Houise2};
  for (const FloorCase& c : cases) {
    SCOPED_TRACE(c.name);
    BuildHomeProfile home(&table);
    HousePadRules::CheckTriggerOpenFloor(home, c.row);
    // All five flags are checked, so a row that set a second one would fail. With nullptr no flag
    // matches, and all must stay false.
    for (const auto flag : flags) EXPECT_EQ(home.*flag, flag == c.flag);
  }
}

}  // namespace
