/*
 * Runs the cashier job in a small shop, from choosing it on the board to the queue, the checkout
 * and the cancel. Choosing Cashier only activates the mission and offers the stand point;
 * StartCashier begins the shift, holds the player still and starts the spawning. After a pause the
 * first three customers take the slots, and contact with the counter opens the checkout.
 * NextClient then moves the queue up, and choosing another job undoes all of it.
 */
#include "jobs/cashier/CashierManager.h"

#include <gmock/gmock.h>

#include <set>

#include "tests/jobs/cashier/CashierShop.h"

namespace {

using cashier_test::CashierShop;
using engine::Vector3;

class CashierManagerTest : public CashierShop {
 protected:
  // From the last spawn, the pause before the first three walk to the counter.
  void WaitForTheQueue() { Run(manager->timegotoCashier + 0.1); }
  // Tests where a customer has been sent, not whether it has arrived, so the queue can be checked
  // as soon as the orders are given. A null bot counts as not heading there.
  bool HeadsFor(const BotCashier* bot, Vector3 slot) const {
    return bot && bot->isWaiting && Vector3::Distance(bot->moveTarget, slot) < 1e-4f;
  }
};

TEST_F(CashierManagerTest, ChoosingTheJobOffersTheStandPointAndTakingItStartsTheShift) {
  Choose(JobType::Cashier);
  EXPECT_TRUE(manager->isMissionActive);
  EXPECT_TRUE(manager->standPoint->activeSelf());
  EXPECT_EQ(manager->GetCurrentMissionTarget(), manager->lookat.Get());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "START MISSION"));
  manager->StartCashier();
  EXPECT_TRUE(manager->cashing);
  EXPECT_TRUE(player->isCannotMove);
  EXPECT_FALSE(manager->standPoint->activeSelf());
  EXPECT_EQ(manager->GetCurrentMissionTarget(), nullptr);
  Run(1.0);
  EXPECT_EQ(manager->spawnedBots.size(), 5u);
}

TEST_F(CashierManagerTest, TheTakeJobButtonDoesNothingWhileAnotherJobIsChosen) {
  // With Police chosen the mission is not active, so the button must neither start a shift nor
  // freeze the player.
  Choose(JobType::Police);
  manager->StartCashier();
  EXPECT_FALSE(manager->cashing);
  EXPECT_FALSE(player->isCannotMove);
}

TEST_F(CashierManagerTest, TheFirstThreeCustomersQueueAtTheSlotsAndTheRestBrowse) {
  StartShift();
  WaitForTheQueue();
  EXPECT_TRUE(HeadsFor(At(0), kTill));
  EXPECT_TRUE(HeadsFor(At(1), kSecond));
  EXPECT_TRUE(HeadsFor(At(2), kThird));
  for (std::size_t i = 3; i < 5; ++i) EXPECT_FALSE(HeadsFor(At(i), kTill) || HeadsFor(At(i), kSecond));
}

TEST_F(CashierManagerTest, WithFewerCustomersThanSlotsNobodyQueuesAndTheCheckoutStaysShut) {
  // Two customers cannot fill the three slots, so the queue never forms. The extra 20 seconds give
  // a wrongly sent customer time to reach the counter.
  manager->botNumber = 2;
  StartShift();
  WaitForTheQueue();
  Run(20.0);
  ASSERT_EQ(manager->spawnedBots.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_FALSE(HeadsFor(At(i), kTill) || HeadsFor(At(i), kSecond));
  EXPECT_FALSE(panel->IsVisible());
}

TEST_F(CashierManagerTest, TheServedCustomerLeavesTheQueueMovesUpAndANewOneComesIn) {
  StartShift();
  WaitForTheQueue();
  // Held by pointer because NextClient shifts the list: the served customer is taken out, the
  // others move down one index and the newcomer ends up last, which keeps the count at 5.
  BotCashier* served = At(0);
  BotCashier* second = At(1);
  BotCashier* third = At(2);
  BotCashier* fourth = At(3);
  manager->NextClient();
  ASSERT_EQ(manager->spawnedBots.size(), 5u);
  EXPECT_TRUE(HeadsFor(second, kTill));
  EXPECT_TRUE(HeadsFor(third, kSecond));
  EXPECT_TRUE(HeadsFor(fourth, kThird));
  EXPECT_EQ(std::count(manager->spawnedBots.begin(), manager->spawnedBots.end(), served), 0);
  EXPECT_GT(served->moveTarget.z, 19.0f) << "out through the door";
  EXPECT_FALSE(At(4)->isWaiting) << "the newcomer browses";
  manager->hasTriggeredCashier = true;  // no checkout moves the queue on meanwhile
  Run(30.0);
  EXPECT_FALSE(served->gameObject()->activeSelf()) << "back in the pool once out";
}

TEST_F(CashierManagerTest, ACustomerGoneFromMidQueueLeavesNoGapAtTheSlots) {
  StartShift();
  WaitForTheQueue();
  BotCashier* third = At(2);
  BotCashier* fourth = At(3);
  // The destroyed customer leaves a dead entry in the list. NextClient has to drop it as well as
  // the served one before giving out slots; otherwise the till or the second slot would go to
  // nobody.
  engine::Destroy(At(1)->gameObject());
  Frame(kFrame);
  manager->NextClient();
  EXPECT_TRUE(HeadsFor(third, kTill));
  EXPECT_TRUE(HeadsFor(fourth, kSecond));
  for (const auto& bot : manager->spawnedBots) EXPECT_TRUE(bot);
}

TEST_F(CashierManagerTest, TheFirstCustomerAtTheCounterOpensTheCheckoutOnce) {
  StartShift();
  // Waits for the real walk to the counter, at most 2400 frames, so a customer that gets stuck
  // fails the assertion below instead of hanging the test.
  for (int i = 0; i < 60 * 40 && !panel->IsVisible(); ++i) Frame(kFrame);
  ASSERT_TRUE(panel->IsVisible()) << "the till customer walked into the counter";
  EXPECT_TRUE(manager->hasTriggeredCashier);
  EXPECT_TRUE(panel->IsBasketOpen());
  // Counts all log lines; setting a basket would add to them, so an unchanged count shows that the
  // second contact did nothing.
  const int baskets = static_cast<int>(log.Lines().size());
  manager->OnCounterReached();
  EXPECT_EQ(static_cast<int>(log.Lines().size()), baskets) << "a second contact sets no basket";
}

TEST_F(CashierManagerTest, TheCounterOpensNothingOutsideAShift) {
  Choose(JobType::Cashier);
  // The job is chosen but StartCashier was not called, so the contact must not use up the trigger
  // that the first real customer needs.
  manager->OnCounterReached();
  EXPECT_FALSE(panel->IsVisible());
  EXPECT_FALSE(manager->hasTriggeredCashier);
}

TEST_F(CashierManagerTest, ChangingJobEarlyLeavesNoCustomerAndOneCancel) {
  Choose(JobType::Cashier);
  manager->StartCashier();
  // Short enough to interrupt the spawning partway. The assertion makes sure there is already a
  // customer to clear away, and the 10 seconds after the switch would reveal any still to come.
  Run(0.25);
  ASSERT_FALSE(manager->spawnedBots.empty());
  Choose(JobType::Driver);
  // The cancel can arrive by two routes for a single switch, so the second one must find the shift
  // already ended and do nothing.
  EXPECT_EQ(Logged("CanxelJobCashier"), 1) << "the board's cancel and the manager's own are one";
  EXPECT_FALSE(manager->cashing);
  EXPECT_FALSE(manager->isMissionActive);
  EXPECT_FALSE(player->isCannotMove);
  Run(10.0);
  EXPECT_TRUE(manager->spawnedBots.empty()) << "the spawning stopped";
  EXPECT_FALSE(panel->IsVisible());
  EXPECT_FALSE(manager->standPoint->activeSelf());
}

TEST_F(CashierManagerTest, TheOfferIsPutAwayWithTheJob) {
  Choose(JobType::Cashier);
  manager->takeJobCashier->Open();
  Choose(JobType::Police);
  EXPECT_FALSE(manager->takeJobCashier->IsVisible());
}

TEST(NoRepeatPointsTest, EveryPointIsHandedOutOnceBeforeAnyRepeats) {
  // A fixed seed makes the draws repeatable from run to run.
  engine::Random::Seed(7);
  engine::ManualClock clock;
  engine::Engine engine{clock};
  NoRepeatPoints draw;
  EXPECT_EQ(draw.Next(), Vector3::Zero()) << "no points";
  for (int i = 0; i < 4; ++i) {
    engine::Transform* point = engine.world().CreateObject("P")->transform();
    // The x values 0 to 3 identify the points, so a set of x values counts how many different ones
    // were drawn.
    point->SetPosition({static_cast<float>(i), 0, 0});
    draw.points.emplace_back(point);
  }
  // Every block of four draws must hold all four points. Several rounds are needed to show that
  // the draw refills properly after it runs out.
  for (int round = 0; round < 3; ++round) {
    std::set<float> seen;
    for (int i = 0; i < 4; ++i) seen.insert(draw.Next().x);
    EXPECT_EQ(seen.size(), 4u) << "round " << round;
  }
}

}  // namespace
