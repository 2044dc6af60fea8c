/*
 * Follows a chest from its placing above a free point, through the drop and the reward screen, to
 * the payout and its return to the pool. The constructor builds the screen, the ad manager and the
 * chest manager, and SetUp runs the frame that places the first chest. The reward is drawn as the
 * screen opens, so a test fills the reward table or queues random numbers before the avatar walks
 * in.
 */
#include "town/minievents/Chest.h"

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "services/ads/AdManager.h"
#include "tests/town/minievents/MiniEventFixture.h"

namespace {

using engine::LogLevel;

// A chest manager over two points, the chest screen on a HUD and an ad
// manager whose rewarded adverts complete at once.
class ChestTest : public MiniEventFixture {
 protected:
  ChestTest() {
    engine::World::Batch batch(world());
    hub = world().CreateObject("UIManager")->AddComponent<UIManager>();
    MiniEventPrefabs::AddPanel(world(), *hub, *UiWidgets::Canvas(world(), "HUD", 0));
    world().CreateObject("AdManger")->AddComponent<Kelt::Ads::AdManager>();
    manager = world().CreateObject("ChestManager")->AddComponent<ChestManager>();
    manager->points = AddPoints(2);
    // With no time left, the first frame places a chest. The long interval then holds back the
    // next one until a test sets time to zero again.
    manager->time = 0.0f;
    manager->timeInterval = 100.0f;
  }
  void SetUp() override {
    Frame();
    // Messages from waking up are dropped, since several tests compare the complete list of
    // warnings.
    log.Clear();
  }
  TreasureChestPanel& Panel() { return *hub->treasureChestPanel; }
  Chest* FirstChest() { return manager->current().at(0).Get(); }
  // A chest dropped onto its point, the avatar walked in.
  Chest& OpenedChest() {
    // Sixty frames are enough for the drop to end. The trigger is then called directly, without
    // moving the avatar through the physics.
    Frames(60);
    Chest* chest = FirstChest();
    chest->OnTriggerEnter(Avatar());
    return *chest;
  }

  UIManager* hub = nullptr;
  ChestManager* manager = nullptr;
};

TEST_F(ChestTest, AChestAppearsAboveAFreePointAndDropsOntoIt) {
  Chest* chest = FirstChest();
  ASSERT_NE(chest, nullptr);
  // One frame has already lowered the chest a little, hence the margin of 0.1.
  EXPECT_GT(chest->transform()->position().y, manager->offetChestY - 0.1f);  // the drop has begun
  Frames(60);
  EXPECT_EQ(chest->transform()->position(), chest->assignedPoint()->position());
  EXPECT_FALSE(chest->isOpen());
}

TEST_F(ChestTest, AFullTownSaysSoAndPlacesNothing) {
  // The limit is above the two points, so it is the points that run out.
  manager->max = 5;
  for (int i = 0; i < 2; ++i) {  // the second point, then none
    manager->time = 0.0f;
    Frame();
  }
  EXPECT_EQ(manager->count(), 2);
  EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"Không còn điểm spawn trống cho Chest!"});
}

TEST_F(ChestTest, WalkingInOpensTheScreenAndClaimingPaysBothAndReturnsTheChest) {
  // The type is Cash, yet five gems are shown and paid too: the amounts decide, not the type.
  chestRewards.rawChestRewards = {{1, RewardCollectType::Cash, 150, 5, 1}};
  Chest& chest = OpenedChest();
  EXPECT_TRUE(chest.isOpen());
  EXPECT_TRUE(chest.animator->GetBool(Chest::kOpenParameter));
  EXPECT_TRUE(Panel().IsVisible());
  EXPECT_EQ(Panel().txtCash->text, "150");
  EXPECT_EQ(Panel().txtDiamond->text, "5");
  Panel().OnClaim();
  Panel().OnClaim();  // a second tap finds nothing left to pay
  EXPECT_EQ(Profile().Gold, 150);
  EXPECT_EQ(Profile().Gem, 5);
  // Two taps on claim still count as one opened chest.
  EXPECT_EQ(Profile().ProfileMe->ChestOpened, 1);
  EXPECT_EQ(manager->count(), 0);
  EXPECT_FALSE(chest.gameObject()->activeSelf());
  EXPECT_FALSE(Panel().IsVisible());
}

TEST_F(ChestTest, TenGoldAndNoGemsShowsOnlyTheGoldAndDoublingPaysTwenty) {
  OpenedChest();
  EXPECT_TRUE(Panel().cash->activeSelf());
  EXPECT_FALSE(Panel().diamond->activeSelf());
  // The label is filled in even though its group is hidden.
  EXPECT_EQ(Panel().txtDiamond->text, "0");
  Panel().OnReward();
  // Ten gold, doubled.
  EXPECT_EQ(Profile().Gold, 20);
  EXPECT_EQ(Profile().Gem, 0);
  EXPECT_EQ(Profile().ProfileMe->ChestOpened, 1);
}

TEST_F(ChestTest, AnOpenedChestOpensAgainWithoutAnAdvertAndANewDraw) {
  chestRewards.rawChestRewards = {{1, RewardCollectType::Cash, 10, 0, 1}, {2, RewardCollectType::Diamond, 0, 7, 1}};
  // Two rows of weight 1 make a total of 2, so a draw of 0 picks the first and 1 the second. The
  // chest was placed in SetUp, so its placing cannot use up these numbers.
  random->QueueInts({0, 1});  // the first draw, the second
  Chest& chest = OpenedChest();
  EXPECT_EQ(Panel().reward()->id, 1);
  chest.OnTriggerExit(Avatar());
  EXPECT_FALSE(Panel().IsVisible());
  EXPECT_FALSE(chest.animator->GetBool(Chest::kOpenParameter));
  chest.OnTriggerEnter(Avatar());
  EXPECT_TRUE(Panel().IsVisible());
  EXPECT_EQ(Panel().reward()->id, 2);
}

TEST_F(ChestTest, AChestTakenAgainFromThePoolNeedsItsAdvertAgain) {
  Chest& chest = OpenedChest();
  Panel().OnClaim();
  manager->time = 0.0f;
  Frame();
  // The same address shows that the pool handed back the old chest, so the checks below test its
  // reset and not a new object.
  ASSERT_EQ(FirstChest(), &chest);
  EXPECT_FALSE(chest.isOpen());
  EXPECT_FALSE(chest.animator->GetBool(Chest::kOpenParameter));
}

TEST_F(ChestTest, WithoutAnAdManagerTheChestStaysClosed) {
  world().Destroy(Kelt::Ads::AdManager::Instance()->gameObject());
  // The frame lets the removal of the ad manager finish before the avatar walks in.
  Frame();
  Chest& chest = OpenedChest();
  EXPECT_FALSE(chest.isOpen());
  EXPECT_FALSE(Panel().IsVisible());
  EXPECT_EQ(log.Texts(LogLevel::Warning), std::vector<std::string>{"Chest: no AdManager; the chest stays closed"});
}

TEST_F(ChestTest, ATableWithOnlyZeroWeightsPaysNothingAndStillFinishesTheChest) {
  // The last number is the weight. With a total of zero no row can be drawn, yet the claim still
  // counts the chest and gives it back.
  chestRewards.rawChestRewards = {{1, RewardCollectType::Cash, 10, 0, 0}};
  OpenedChest();
  EXPECT_FALSE(Panel().cash->activeSelf());
  EXPECT_FALSE(Panel().diamond->activeSelf());
  Panel().OnClaim();
  EXPECT_EQ(Profile().Gold, 0);
  EXPECT_EQ(Profile().ProfileMe->ChestOpened, 1);
  EXPECT_EQ(manager->count(), 0);
  EXPECT_EQ(log.Texts(LogLevel::Warning),
            std::vector<std::string>{"TreasureChestPanel: no chest reward could be drawn; the chest gives nothing"});
}

TEST_F(ChestTest, AGroupShownAloneSitsInTheMiddleAndTwoSitSideBySide) {
  struct Case {
    const char* name;
    int gold, gems;
    float cashX, gemsX;
  };
  Chest& chest = OpenedChest();
  // Read from the panel, so the test holds for any spacing: gold belongs at plus this value and
  // gems at minus it.
  const float side = Panel().groupSpacing;
  const auto across = [](const engine::Handle<engine::GameObject>& group) {
    return group->GetComponent<engine::RectTransform>()->anchoredPosition.x;
  };
  // The order matters: the last case comes after both groups were moved aside, so gold has to
  // return to the middle. A hidden group is expected at 0 as well.
  for (const Case& shown : {Case{"GoldAlone", 10, 0, 0.0f, 0.0f}, Case{"GemsAlone", 0, 5, 0.0f, 0.0f},
                            Case{"Both", 150, 5, side, -side}, Case{"GoldAloneAfterBoth", 250, 0, 0.0f, 0.0f}}) {
    SCOPED_TRACE(shown.name);
    chestRewards.rawChestRewards = {{1, RewardCollectType::Both, shown.gold, shown.gems, 1}};
    // The screen is opened directly for the same chest, which draws anew from the single row just
    // set.
    Panel().Open(chest);
    EXPECT_EQ(across(Panel().cash), shown.cashX);
    EXPECT_EQ(across(Panel().diamond), shown.gemsX);
  }
}

}  // namespace
