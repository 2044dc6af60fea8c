/*
 * Checks when the guide line shows and where it runs. A job is chosen by raising a JobEvent rather
 * than by calling the job manager, so the path from the event through the manager to the line is
 * covered. The tests then read the line's visibility, target and end points from the player's
 * arrow.
 */
#include <string>
#include <vector>

#include "Scripts/GameManger/GameController.h"
#include "Scripts/Player/Player.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/object/World.h"
#include "scenes/GuideLinePrefab.h"
#include "support/EngineFixture.h"

namespace {

// The avatar with its guide line, 10 m from the police job's target; the other
// jobs have managers that lead nowhere yet.
class PlayerGuideLineTest : public enginetest::EngineTest {
 protected:
  PlayerGuideLineTest() {
    auto* controller = world().CreateObject("GameController")->AddComponent<GameController>();
    jobs = world().CreateObject("JobManager")->AddComponent<JobManager>();
    controller->jobManager = jobs;
    target = world().CreateObject("RobberySite")->transform();
    target->SetPosition({0.0f, 0.0f, 10.0f});
    engine::GameObject* managers = world().CreateObject("JobManagers");
    // Driver gets the same target callback as Police, so its hidden line comes from the job
    // itself; Cashier is left without an entry.
    for (const JobType job : {JobType::Police, JobType::Driver, JobType::Dancer})
      jobs->AddJob(job, *managers, {[](JobType) {}, [this] { return target; }});
    engine::GameObject* avatar = world().CreateObject("Player");
    player = avatar->AddComponent<Player>();
    player->scrollArrow = GuideLinePrefab::Add(engine.resources(), *avatar);
    controller->player = player;
    // Manager and player must share one arrow, since the tests read through the player what a job
    // change did to the line.
    jobs->playerLine = player->scrollArrow;
    Frame();  // the line starts, hidden
  }

  void Choose(JobType job) {
    ZorvGame::Core::Runtime::EventManager::EventManager::Instance().Raise(JobEvent{job});
    Frames(2);
  }
  ScrollingArrow& Line() { return *player->scrollArrow; }

  JobManager* jobs = nullptr;
  Player* player = nullptr;
  engine::Transform* target = nullptr;
};

TEST_F(PlayerGuideLineTest, TheLineLeadsAlongTheGroundToTheCurrentJobsTarget) {
  Choose(JobType::Police);
  ASSERT_TRUE(Line().gameObject()->activeSelf());
  EXPECT_EQ(Line().target.Get(), target);
  const std::vector<engine::Vector3> ends = Line().line->positions();
  const std::vector<engine::Vector3> expected = {{0.0f, 0.05f, 0.0f}, {0.0f, 0.05f, 10.0f}};  // just above the ground
  ASSERT_EQ(ends.size(), expected.size());
  for (std::size_t i = 0; i < ends.size(); ++i) EXPECT_LT(engine::Vector3::Distance(ends[i], expected[i]), 1e-5f) << i;
  // The two ends are 10 m apart, and the texture scale follows that length.
  EXPECT_FLOAT_EQ(Line().line->material()->mainTextureScale().x, 10.0f);
}

TEST_F(PlayerGuideLineTest, TheTaxiJobAndAJobWithoutATargetHideTheLine) {
  for (const JobType job : {JobType::Driver, JobType::Cashier, JobType::None}) {
    SCOPED_TRACE(EnumName(job));
    // Choosing Police first shows the line with a target in each round; otherwise the later rounds
    // would start hidden and prove nothing.
    Choose(JobType::Police);
    Choose(job);
    EXPECT_FALSE(Line().gameObject()->activeSelf());
    EXPECT_EQ(Line().target.Get(), nullptr);
  }
}

}  // namespace
