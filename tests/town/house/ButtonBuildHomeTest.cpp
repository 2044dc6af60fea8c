/*
 * Walks colliders into build pads and checks what a purchase does to the gold, the saved keys, the
 * other pads and the piece's model. A touch tagged Player on an affordable, unbuilt pad pays the
 * price, marks the piece built and settles anew which pads show, with the result written in one
 * flush. The tests let two frames pass after adding pads so that these are set up, and use Reload
 * to act out the next start from the stored values.
 */
#include "town/house/ButtonBuildHome.h"

#include <vector>

#include "Scripts/Event/OpenHouseVideoEvent.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "tests/town/house/HouseFixture.h"
#include "town/house/HomeItem.h"

namespace {

using Piece = BuildHomeProfile::Piece;
using ZorvGame::Core::Runtime::EventManager::EventManager;

const Piece kFirst{HouseType::House1, RoomType::Floor_1_Entrance, 1};

class ButtonBuildHomeTest : public HouseFixture {
 protected:
  // This is the first piece's pad only after AddEveryPad, which adds the pads in table order.
  ButtonBuildHome* FirstPad() { return pads.front(); }
  // The first piece's model, designed at scale (2, 1, 2).
  HomeItem* AddFirstModel() {
    engine::World::Batch batch(world());
    engine::GameObject* object = world().CreateObject("Floor_Model");
    // The scale is set before the component is added, so HomeItem finds the designed size whenever
    // it reads it and can grow back to it.
    object->transform()->SetLocalScale(kDesigned);
    auto* model = object->AddComponent<HomeItem>();
    model->id = 1;
    return model;
  }
  static constexpr engine::Vector3 kDesigned{2, 1, 2};
};

TEST_F(ButtonBuildHomeTest, APadSetUpShowsItsPriceAndWhetherThePlayerCanAffordIt) {
  // One short of the price of 150. The single coin added below makes it exactly 150, which is
  // enough, and the markers swap without another frame.
  Profile().Gold = 149;
  ButtonBuildHome* pad = AddPad(HouseType::House1, RoomType::Floor_1_Entrance, 1);
  Frames(2);
  EXPECT_EQ(pad->tPrice->text, "150");
  EXPECT_EQ(pad->name, "Floor");
  EXPECT_TRUE(pad->red->activeSelf());
  EXPECT_FALSE(pad->green->activeSelf());
  Profile().ChangeGold(1);
  EXPECT_FALSE(pad->red->activeSelf());
  EXPECT_TRUE(pad->green->activeSelf());
}

TEST_F(ButtonBuildHomeTest, AFreshProfileShowsOnlyTheFirstPadAndRemembersIt) {
  AddEveryPad();
  EXPECT_EQ(ShownPads(), std::vector<Piece>{kFirst});
  // The key holds row positions in the table, joined by commas; the first piece is row 0.
  EXPECT_EQ(store.GetString("HOME_ACTIVE_ITEMS"), "0");
}

// A kill after any flush of the build keeps all of it or none of it.
TEST_F(ButtonBuildHomeTest, ABuildPaysBuildsOpensTheFloorAndShowsTheNextPadsInOneFlush) {
  Profile().Gold = 200;
  AddEveryPad();
  const int flushesBefore = store.FlushCount();
  FirstPad()->OnTriggerEnter(Toucher("Player"));
  EXPECT_EQ(store.FlushCount(), flushesBefore + 1);
  // 200 less the price of 150.
  EXPECT_EQ(store.DurableText("Gold"), "50");
  // One entry for each of the 13 rows, in table order.
  EXPECT_EQ(store.DurableText("HOME_ITEMS"), "1,0,0,0,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(store.DurableText("HOME_LAST_UNLOCK"), "House1|Floor_1_Entrance|1");
  EXPECT_EQ(store.DurableText("BuildFloor1House1"), "1");
  // The built piece has left the list, and the pads it brought into view add themselves only in
  // the frames that follow.
  EXPECT_EQ(store.DurableText("HOME_ACTIVE_ITEMS"), "");
  // Entrance 2 follows the piece just built. The other three are the first pads of the rooms on
  // the ground floor, which this piece opened.
  EXPECT_EQ(ShownPads(), (std::vector<Piece>{{HouseType::House1, RoomType::Floor_1_Entrance, 2},
                                             {HouseType::House1, RoomType::Floor_1_Kitchen, 1},
                                             {HouseType::House1, RoomType::Floor_1_LivingRoom, 1},
                                             {HouseType::House1, RoomType::Floor_1_Garage, 1}}));
  Frames(2);  // the pads that came into view record themselves
  Reload();
  // Rows 1, 3, 6 and 7 are the four pads listed above. The order in which they record themselves
  // is left open.
  EXPECT_THAT(Home().activeItems, ::testing::UnorderedElementsAre(1, 3, 6, 7));
}

TEST_F(ButtonBuildHomeTest, NothingIsBuiltWithoutTheGoldTheTagOrAnUnbuiltPiece) {
  struct RefusedCase {
    const char* name;
    int gold;
    const char* tag;
    bool alreadyBuilt;
  };
  // Each case breaks one condition and meets the other two, so the refusal has a single cause.
  for (const RefusedCase& c :
       {RefusedCase{"TooLittleGold", 149, "Player", false}, RefusedCase{"NotThePlayer", 500, "Ally", false},
        RefusedCase{"AlreadyBuilt", 500, "Player", true}}) {
    SCOPED_TRACE(c.name);
    store.DeleteAll();
    Reload();
    // The piece is set directly, without the steps of a real build, so the floor flag stays false
    // in this case as well.
    if (c.alreadyBuilt) Home().homeItems[0] = 1;
    Profile().Gold = c.gold;
    ButtonBuildHome* pad = AddPad(HouseType::House1, RoomType::Floor_1_Entrance, 1);
    Frames(2);
    // The pad of a built piece hides itself during setup. Showing it again lets the last check
    // tell whether the touch hid it.
    pad->gameObject()->SetActive(true);
    const int flushes = store.FlushCount();
    pad->OnTriggerEnter(Toucher(c.tag));
    EXPECT_EQ(Profile().Gold, c.gold);
    EXPECT_EQ(Home().homeItems[0], c.alreadyBuilt ? 1 : 0);
    EXPECT_FALSE(Home().bFloor1Houise1);
    EXPECT_EQ(store.FlushCount(), flushes);
    EXPECT_TRUE(pad->gameObject()->activeSelf());
  }
}

TEST_F(ButtonBuildHomeTest, APadWithoutARowStaysAsItIsAndNeverBuilds) {
  // Ample gold, so the missing row is what stops the build.
  Profile().Gold = 1000;
  ButtonBuildHome* pad = AddPad(HouseType::House2, RoomType::Floor_3, 7);
  Frames(2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "ButtonBuildHome: no house row House2-Floor_3-7; the pad stays as it is"));
  pad->OnTriggerEnter(Toucher("Player"));
  EXPECT_TRUE(pad->gameObject()->activeSelf());
  // Both markers stay on as they were created; a pad that was set up shows just one of them.
  EXPECT_TRUE(pad->red->activeSelf());
  EXPECT_TRUE(pad->green->activeSelf());
  EXPECT_EQ(pad->tPrice->text, "");
  EXPECT_EQ(Profile().Gold, 1000);
  EXPECT_FALSE(store.HasKey("HOME_ACTIVE_ITEMS"));
}

// A save from another table: a longer list with a bad piece, a last piece and a shown pad the table lacks.
TEST_F(ButtonBuildHomeTest, AStoredStateThatDisagreesWithTheTableIsReadSafelyAndBuildingGoesOn) {
  // Fifteen entries for 13 rows, the second unreadable. Row 4 of the shown pads is Kitchen 2, and
  // 99 lies past the end.
  store.SetString("HOME_ITEMS", "1,x,0,0,0,0,0,0,0,0,0,0,0,1,1");
  store.SetString("HOME_LAST_UNLOCK", "House1|Floor_1_Kitchen|9");
  store.SetString("HOME_ACTIVE_ITEMS", "4,99");
  Reload();
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning, "HOME_ACTIVE_ITEMS: piece 99 is not in the house table; dropped"));
  Profile().Gold = 500;
  AddEveryPad();
  // Kitchen 9 is not in the table, so it opens no next pad; only the stored Kitchen 2 remains.
  EXPECT_EQ(ShownPads(), (std::vector<Piece>{{HouseType::House1, RoomType::Floor_1_Kitchen, 2}}));
  // Pads follow the table, so this is Kitchen 2 at the default price of 100: 500 becomes 400, and
  // Kitchen 3 comes next.
  pads[4]->OnTriggerEnter(Toucher("Player"));
  EXPECT_EQ(store.DurableText("Gold"), "400");
  EXPECT_EQ(ShownPads(), (std::vector<Piece>{{HouseType::House1, RoomType::Floor_1_Kitchen, 3}}));
}

TEST_F(ButtonBuildHomeTest, TheLastAdvertOfTheSecondHouseShowsItsFirstPadForGood) {
  AddEveryPad();
  // Row 9 is the first piece of House2.
  ButtonBuildHome* house2 = pads[9];
  ASSERT_FALSE(house2->gameObject()->activeSelf());
  EventManager::Instance().Raise(OpenHouseVideoEvent{});
  EXPECT_TRUE(house2->gameObject()->activeSelf());
  EXPECT_EQ(ShownPads(), (std::vector<Piece>{kFirst, {HouseType::House2, RoomType::Floor_1_MainRoom, 1}}));
  Reload();
  EXPECT_THAT(Home().activeItems, ::testing::ElementsAre(0, 9));
}

TEST_F(ButtonBuildHomeTest, ABuiltPieceGrowsIntoViewAndStaysBuiltAtTheNextStart) {
  Profile().Gold = 200;
  AddEveryPad();
  HomeItem* model = AddFirstModel();
  Frames(2);
  EXPECT_EQ(model->transform()->localScale(), engine::Vector3::Zero());
  FirstPad()->OnTriggerEnter(Toucher("Player"));
  // Three frames catch the growth midway; the thirty after them are enough to finish it.
  Frames(3);
  EXPECT_GT(model->transform()->localScale().x, 0.0f);
  EXPECT_LT(model->transform()->localScale().x, kDesigned.x) << "still growing";
  Frames(30);
  EXPECT_EQ(model->transform()->localScale(), kDesigned);

  Reload();
  HomeItem* again = AddFirstModel();
  // One frame is too short to grow in, so full size here means a piece already built skips the
  // growth.
  Frame();
  EXPECT_EQ(again->transform()->localScale(), kDesigned);
}

}  // namespace
