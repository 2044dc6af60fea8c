/*
 * Checks the row that presents one house: its name, the share of it that is built, and the buttons
 * and advert count that follow from its unlock row. SetInfor fills the row from the tables and the
 * profile. OnVideoCompleted then adds one advert and stores the count, and the advert that meets
 * the need also unlocks the house and shows its first pad.
 */
#include "town/house/ItemHouse.h"

#include <string>
#include <vector>

#include "tests/town/house/HouseFixture.h"

namespace {

class ItemHouseTest : public HouseFixture {
 protected:
  ItemHouse* AddRow(HouseType house) {
    engine::World::Batch batch(world());
    engine::GameObject* object = world().CreateObject("Row_" + EnumName(house));
    auto* row = object->AddComponent<ItemHouse>();
    row->type = house;
    // These three objects start active and the advert label starts hidden, so a row whose buttons
    // were left alone can be told from one that was set.
    row->bGo = world().CreateObject("Go", object->transform());
    row->bBuy = world().CreateObject("Buy", object->transform());
    row->locked = world().CreateObject("Locked", object->transform());
    row->txtAds = world().CreateObject("Ads", object->transform())->AddComponent<engine::Text>();
    row->txtAds->gameObject()->SetActive(false);
    row->Name = world().CreateObject("Name", object->transform())->AddComponent<engine::Text>();
    row->txtPercent = world().CreateObject("Percent", object->transform())->AddComponent<engine::Text>();
    return row;
  }
  struct Look {
    bool go;
    bool buy;
    bool locked;
    std::string ads;
    // Lets one EXPECT_EQ compare all four parts at once.
    bool operator==(const Look&) const = default;
  };
  // A hidden label reads as "hidden" whatever its text, so leftover text cannot pass for a shown
  // count.
  static Look LookOf(const ItemHouse& row) {
    return {row.bGo->activeSelf(), row.bBuy->activeSelf(), row.locked->activeSelf(),
            row.txtAds->gameObject()->activeSelf() ? row.txtAds->text : "hidden"};
  }
};

TEST_F(ItemHouseTest, TheBuildShareIsAWholePercentRoundedHalfAwayFromZero) {
  // 12.5 is the telling case, since rounding halves to the even number would give 12. 99.4 must
  // not round up to a finished house.
  const std::vector<std::pair<float, std::string>> cases{{0.0f, "Build: 0%"},
                                                         {12.5f, "Build: 13%"},
                                                         {37.5f, "Build: 38%"},
                                                         {99.4f, "Build: 99%"},
                                                         {100.0f, "Build: 100%"}};
  for (const auto& [percent, text] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ItemHouse::PercentText(percent), text);
  }
}

TEST_F(ItemHouseTest, ARowShowsItsHouseAndHowMuchOfItIsBuilt) {
  ItemHouse* row = AddRow(HouseType::House1);
  // House1 has nine rows in the table, so three built pieces make 33.3 percent, shown as 33.
  for (int id = 1; id <= 3; ++id) Home().UnlockHomeItem(HouseType::House1, RoomType::Floor_1_Entrance, id);
  row->SetInfor();
  EXPECT_EQ(row->Name->text, "House1");
  EXPECT_EQ(row->txtPercent->text, "Build: 33%");
  EXPECT_EQ(LookOf(*row), (Look{true, false, false, "hidden"}));
}

// A kill after the last advert keeps the count and the pad it showed, or neither.
TEST_F(ItemHouseTest, TheLastAdvertUnlocksTheHouseAndShowsItsFirstPadInTheSameFlush) {
  // Setting up the pads records the first piece as row 0, which is why the list at the end reads
  // "0,9".
  AddEveryPad();
  ItemHouse* row = AddRow(HouseType::House2);
  row->SetInfor();
  EXPECT_EQ(LookOf(*row), (Look{false, true, true, "0 / 2"}));
  row->OnVideoCompleted();
  EXPECT_EQ(LookOf(*row), (Look{false, true, true, "1 / 2"}));
  EXPECT_EQ(store.DurableText("ADS_PROGRESS_House2"), "1");
  // One advert of two is saved at once but shows no pad yet.
  EXPECT_FALSE(pads[9]->gameObject()->activeSelf());
  const int flushes = store.FlushCount();
  row->OnVideoCompleted();
  EXPECT_EQ(LookOf(*row), (Look{true, false, false, "2 / 2"}));
  EXPECT_TRUE(pads[9]->gameObject()->activeSelf());
  // A single flush carries both the count and the pad list read below.
  EXPECT_EQ(store.FlushCount(), flushes + 1);
  EXPECT_EQ(store.DurableText("ADS_PROGRESS_House2"), "2");
  EXPECT_EQ(store.DurableText("HOME_ACTIVE_ITEMS"), "0,9");
}

TEST_F(ItemHouseTest, AStoredCountThatReachesTheNeedShowsTheHouseUnlocked) {
  // The count goes into the store after the profile was loaded, and the row still picks it up
  // without a Reload.
  store.SetInt("ADS_PROGRESS_House2", 2);
  ItemHouse* row = AddRow(HouseType::House2);
  row->SetInfor();
  EXPECT_EQ(row->adsProgress(), 2);
  EXPECT_EQ(LookOf(*row), (Look{true, false, false, "2 / 2"}));
}

TEST_F(ItemHouseTest, AHouseWithoutAnUnlockRowIsWarnedAboutAndKeepsItsButtons) {
  // The entry of House2 is the last in the list.
  unlocks.rawHouseUnlocks.pop_back();
  ItemHouse* row = AddRow(HouseType::House2);
  row->SetInfor();
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            std::vector<std::string>{"ItemHouse: no unlock row for House2; its buttons stay as they are"});
  EXPECT_EQ(LookOf(*row), (Look{true, true, true, "hidden"}));
  // The share comes from the house table, so it is filled in even without an unlock row.
  EXPECT_EQ(row->txtPercent->text, "Build: 0%");
}

}  // namespace
