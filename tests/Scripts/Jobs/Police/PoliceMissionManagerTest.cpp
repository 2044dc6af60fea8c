/*
 * Runs the police job at a small bank and checks how many robbers appear and how a mission ends:
 * by taking them all down, by the clock, or by choosing another job. The fixture fills the mission
 * table and the place before the police job event is raised, because that event starts the
 * mission. Results come from the manager's active robbers and from the salaries collected out of
 * completion events.
 */
#include "Scripts/Jobs/Police/PoliceMissionManager.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Scripts/AIBot/AllyHealth.h"
#include "Scripts/Data/Tables/RawPoliceMissonDataData.h"
#include "Scripts/Event/JobCompletionEvent.h"
#include "Scripts/Event/JobEvent.h"
#include "Scripts/Jobs/Police/PoliceController.h"
#include "Scripts/Jobs/Police/Thief.h"
#include "Scripts/Jobs/Police/ThiefBehaviour.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "scenes/PolicePrefab.h"
#include "tests/Scripts/AIBot/AllyTown.h"

namespace {

using ally_test::AllyTown;
using engine::Vector3;
using ZorvGame::Core::Runtime::EventManager::EventManager;

// The bank with four spawn points and three routes round it, and one mission row
// asking for five robbers against a 60 s clock.
class PoliceMissionManagerTest : public AllyTown {
 protected:
  PoliceMissionManagerTest() {
    // The 5 is the number of robbers asked for, 120 the salary paid on completion and 60 the clock
    // in seconds.
    PoliceMissonTable.rawPoliceMissonDatas = {{PoliceMissonType::Bank, 5, 30, 120, 2, 60.0f}};
    // The game manager gets a pointer to the fixture's own table, so the table has to stay a
    // member and not become a local.
    GameManager::Instance()->RawPoliceMissonData = &PoliceMissonTable;
    PolicePrefab::AddThiefTemplate(engine.resources(), pool);
    engine::World::Batch batch(world());
    auto* controller = world().CreateObject("PoliceController")->AddComponent<PoliceController>();
    missions = world().CreateObject("PoliceMissionManager")->AddComponent<PoliceMissionManager>();
    // Controller and manager refer to each other, and both links are set inside the batch.
    missions->policeController = controller;
    controller->policeMissionManager = missions;
    PoliceController::Place& bank = controller->places[0];
    bank.target = world().CreateObject("BankTarget")->transform();
    bank.target->SetPosition({0, 0, 20});
    // Four spawn points at x -15, -5, 5 and 15, against three routes at x -15, -5 and 5. The
    // counts differ on purpose, so the test can tell which one limits the spawn.
    for (int i = 0; i < 4; ++i) {
      engine::Transform* point = world().CreateObject("Spawn" + std::to_string(i))->transform();
      point->SetPosition({-15.0f + 10.0f * static_cast<float>(i), 0, 10});
      bank.spawnPoints.emplace_back(point);
    }
    for (int i = 0; i < 3; ++i) {
      const float x = -15.0f + 10.0f * static_cast<float>(i);
      bank.routes.emplace_back(AddRoute("Bank" + std::to_string(i), {{x, 0, 11}, {x, 0, 18}}));
    }
    EventManager::Instance().AddListener(this, &PoliceMissionManagerTest::OnCompletion);
  }
  ~PoliceMissionManagerTest() override {
    EventManager::Instance().RemoveListener(this, &PoliceMissionManagerTest::OnCompletion);
  }

  void OnCompletion(const JobCompletionEvent& e) { completions.push_back(e.salary); }
  // The event selects the job, and three frames give the mission and its robbers time to start.
  void SelectPolice() {
    EventManager::Instance().Raise(JobEvent{JobType::Police});
    Frames(3);
  }

  RawPoliceMissonDataData PoliceMissonTable;
  PoliceMissionManager* missions = nullptr;
  std::vector<int> completions;
};

TEST_F(PoliceMissionManagerTest, TheSmallestOfRowSpawnPointsAndRoutesIsSpawnedEachOnItsOwnRoute) {
  SelectPolice();
  ASSERT_TRUE(missions->IsPoliceMissionActive());
  // The row asks for 5, the bank has 4 spawn points and 3 routes, and the smallest of these is 3.
  EXPECT_EQ(missions->TotalThievesForMission(), 3);
  const auto& thieves = missions->GetActiveThieves();
  ASSERT_EQ(thieves.size(), 3u);
  EXPECT_NE(thieves[0]->GetCurrentRoute(), thieves[1]->GetCurrentRoute());
  EXPECT_NE(thieves[1]->GetCurrentRoute(), thieves[2]->GetCurrentRoute());
  EXPECT_EQ(thieves[0]->GetBehaviour()->GetCurrentState(), AiState::Move);
  EXPECT_EQ(missions->GetCurrentMissionTarget(), world().Find("BankTarget")->transform());
}

TEST_F(PoliceMissionManagerTest, TakingEveryRobberDownCompletesAndPaysAndTheNextMissionFollows) {
  SelectPolice();
  // A copy, not a reference: robbers leave the active list as they die, which would change the
  // list during the loop and leave nothing to check afterwards.
  std::vector<engine::Handle<Thief>> thieves = missions->GetActiveThieves();
  for (const auto& thief : thieves) thief->TakeDamage(thief->health->maxHealth, player->transform());
  EXPECT_TRUE(missions->GetActiveThieves().empty());
  Frame();
  EXPECT_FALSE(missions->IsPoliceMissionActive());
  EXPECT_THAT(completions, ::testing::ElementsAre(120));
  Frames(6 * 60);
  EXPECT_FALSE(thieves[0]->gameObject()->activeSelf()) << "back in the pool five seconds after its death";
  // With the six seconds above this makes 61, just past the longest wait before the next mission.
  Frames(55 * 60, 1.0 / 60.0);
  EXPECT_TRUE(missions->IsPoliceMissionActive()) << "30 to 60 s later";
}

TEST_F(PoliceMissionManagerTest, TheClockRunningOutFailsWithoutPayAndClearsTheRobbers) {
  SelectPolice();
  std::vector<engine::Handle<Thief>> thieves = missions->GetActiveThieves();
  // One robber is shot before time runs out, to show that taking down only some of them pays
  // nothing.
  thieves[0]->TakeDamage(100, nullptr);
  // 1220 frames of 0.05 seconds are 61 seconds, one more than the mission's clock. The coarse step
  // keeps the test short.
  Frames(61 * 20, 0.05);
  EXPECT_FALSE(missions->IsPoliceMissionActive());
  EXPECT_TRUE(completions.empty());
  EXPECT_TRUE(missions->GetActiveThieves().empty());
  EXPECT_FALSE(thieves[1]->gameObject()->activeSelf());
}

TEST_F(PoliceMissionManagerTest, ChoosingAnotherJobCancelsTheMissionAndItsRobbers) {
  SelectPolice();
  EventManager::Instance().Raise(JobEvent{JobType::Driver});
  // No frame runs after the event, so the cancel has to be complete by the time Raise returns.
  EXPECT_FALSE(missions->IsPoliceJobActive());
  EXPECT_TRUE(missions->GetActiveThieves().empty());
}

TEST_F(PoliceMissionManagerTest, DuringAMissionTownsfolkDropThePlayerAsTheirTarget) {
  Ally* ally = Spawn(AIType::Stay, {0, 0, -5});
  // Queues the random value that the ally's reaction to being hit will draw, so its fighting back
  // does not depend on chance.
  random->QueueValues({0.1f});  // it fights back
  ally->OnHit(player->transform());
  // Without this check the test would also pass if the ally had never taken the player as its
  // target.
  ASSERT_EQ(ally->GetTarget(), player->transform());
  SelectPolice();
  EXPECT_EQ(ally->GetTarget(), nullptr);
}

TEST_F(PoliceMissionManagerTest, APlaceWithoutRoutesStartsNoMissionAndSaysSo) {
  // Without routes the smallest of the three counts is zero, so no robber appears and the mission
  // must not stay active.
  missions->policeController->places[0].routes.clear();
  SelectPolice();
  EXPECT_FALSE(missions->IsPoliceMissionActive());
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning),
              ::testing::Contains(::testing::HasSubstr("no robber could be spawned at Bank")));
}

}  // namespace
