/*
 * Drives the job manager by raising job events and watches the current job, the cancels sent to
 * the old job's handler and the visibility of the guide line. The job and the cancel change inside
 * the raise itself, while the line is settled at the end of the frame, so the tests read the first
 * two at once and run a frame before looking at the line. The last test covers the static car
 * button rule, which needs no town.
 */
#include "jobs/board/JobManager.h"

#include <string>
#include <vector>

#include "core/Runtime/EventManager/EventManager.h"
#include "engine/object/World.h"
#include "support/EngineFixture.h"

namespace {

using ZorvGame::Core::Runtime::EventManager::EventManager;

// A town with the job manager, the avatar's guide line and a manager for every
// job that writes down each cancel as "Old->Next".
class JobManagerTest : public enginetest::EngineTest {
 protected:
  JobManagerTest() {
    jobs = world().CreateObject("JobManager")->AddComponent<JobManager>();
    line = world().CreateObject("GuideLine")->AddComponent<ScrollingArrow>();
    jobs->playerLine = line;
    // One object owns all four registrations, so destroying it takes away every job's handler at
    // once, which two tests below rely on.
    owner = world().CreateObject("JobManagers");
    target = world().CreateObject("Target")->transform();
    // PetWalking is left out on purpose: it serves as the job with no handler, which has no target
    // and is never cancelled.
    for (const JobType job : {JobType::Police, JobType::Driver, JobType::Cashier, JobType::Dancer}) {
      const auto cancel = [this, job](JobType next) { cancels.push_back(EnumName(job) + "->" + EnumName(next)); };
      const auto leadsTo = [this, job]() { return job == JobType::Police ? target : nullptr; };
      jobs->AddJob(job, *owner, {cancel, leadsTo});
    }
    Frame();  // the line starts, hidden
  }

  void Choose(JobType job) { EventManager::Instance().Raise(JobEvent{job}); }
  bool LineShown() const { return line->gameObject()->activeSelf(); }

  JobManager* jobs = nullptr;
  ScrollingArrow* line = nullptr;
  engine::GameObject* owner = nullptr;
  engine::Transform* target = nullptr;  // where the police job leads; the others lead nowhere yet
  std::vector<std::string> cancels;
};

struct SwitchCase {
  // Becomes part of the gtest name, so it must be unique in the suite and hold only letters,
  // digits and underscores.
  const char* name;
  JobType from;
  JobType to;
  // Compared straight after the raise, before a frame runs, so a cancel that came late would fail
  // the case.
  std::vector<std::string> cancels;
  std::vector<std::string> warnings;
  bool lineShown;
};

class JobManagerSwitchTest : public JobManagerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(JobManagerSwitchTest, ASwitchCancelsTheOldJobThenShowsTheLineForTheNewOneAtTheEndOfTheFrame) {
  const SwitchCase& c = GetParam();
  // Reaching the starting job may itself log or cancel something; PetWalking, for one, logs an
  // unhandled type. The frame also settles the line for that job. Both records are then cleared so
  // that only the switch under test is compared.
  Choose(c.from);
  Frame();
  cancels.clear();
  log.Clear();
  Choose(c.to);
  EXPECT_EQ(jobs->currentJob, c.to);
  EXPECT_EQ(cancels, c.cancels);
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning), c.warnings);
  Frame();
  EXPECT_EQ(LineShown(), c.lineShown);
}

// The line is expected to show for Driver, Cashier and Dancer although their handlers return a
// null target, so its visibility follows the chosen job and not the target. None is warned about
// as unhandled only when it ends a job: None to None is no change and stays silent, just as Police
// to Police cancels nothing.
INSTANTIATE_TEST_SUITE_P(
    EveryOrder, JobManagerSwitchTest,
    ::testing::Values(SwitchCase{"NoneToPolice", JobType::None, JobType::Police, {}, {}, true},
                      SwitchCase{"NoneToCashier", JobType::None, JobType::Cashier, {}, {}, true},
                      SwitchCase{"PoliceToDriver", JobType::Police, JobType::Driver, {"Police->Driver"}, {}, true},
                      SwitchCase{"DriverToCashier", JobType::Driver, JobType::Cashier, {"Driver->Cashier"}, {}, true},
                      SwitchCase{"CashierToDancer", JobType::Cashier, JobType::Dancer, {"Cashier->Dancer"}, {}, true},
                      SwitchCase{"DancerToPolice", JobType::Dancer, JobType::Police, {"Dancer->Police"}, {}, true},
                      SwitchCase{"PoliceToPoliceDoesNothing", JobType::Police, JobType::Police, {}, {}, true},
                      SwitchCase{"NoneToNoneDoesNothing", JobType::None, JobType::None, {}, {}, false},
                      SwitchCase{"PoliceToNoneEndsTheJob",
                                 JobType::Police,
                                 JobType::None,
                                 {"Police->None"},
                                 {"Unhandled JobType: None"},
                                 false},
                      SwitchCase{"CashierToNoneEndsTheShift",
                                 JobType::Cashier,
                                 JobType::None,
                                 {"Cashier->None"},
                                 {"Unhandled JobType: None"},
                                 false},
                      SwitchCase{"NoneToPetWalkingStartsNoJob",
                                 JobType::None,
                                 JobType::PetWalking,
                                 {},
                                 {"Unhandled JobType: PetWalking"},
                                 false},
                      SwitchCase{
                          "PetWalkingToDriverCancelsNothing", JobType::PetWalking, JobType::Driver, {}, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JobManagerTest, AJobPickedAndEndedInOneFrameLeavesTheLineHidden) {
  Choose(JobType::Police);
  Choose(JobType::None);
  // The line is decided once, from the job current when the frame ends. Police came and went
  // before that, so nothing is left to show it.
  Frame();
  EXPECT_FALSE(LineShown());
}

TEST_F(JobManagerTest, TheTargetOfAJobIsWhatItsManagerSaysOrNone) {
  EXPECT_EQ(jobs->GetCurrentMissionTargetForJob(JobType::Police), target);
  EXPECT_EQ(jobs->GetCurrentMissionTargetForJob(JobType::Dancer), nullptr);
  EXPECT_EQ(jobs->GetCurrentMissionTargetForJob(JobType::PetWalking), nullptr);
  // A handler must not be called once its owner is gone; the lookup then answers null, as it does
  // for a job that was never registered.
  world().Destroy(owner);
  Frame();
  EXPECT_EQ(jobs->GetCurrentMissionTargetForJob(JobType::Police), nullptr);
}

TEST_F(JobManagerTest, AJobWithNoManagerIsWarnedAboutAndTheSwitchGoesOn) {
  world().Destroy(owner);
  // Going from None to Dancer has nothing to cancel, so the missing handler goes unnoticed here.
  // It matters only when Police replaces Dancer, which is why exactly one warning is expected and
  // it names Dancer.
  Choose(JobType::Dancer);
  Frame();  // the managers' owner is gone
  Choose(JobType::Police);
  EXPECT_TRUE(cancels.empty());
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            std::vector<std::string>{"JobManager: no manager for Dancer; its mission is not cancelled"});
  EXPECT_EQ(jobs->currentJob, JobType::Police);
}

TEST_F(JobManagerTest, WithoutTheAvatarTheLineIsSkippedQuietly) {
  // The manager still holds playerLine when its object is destroyed, so both switches must cope
  // with a line that no longer exists and still send the cancel.
  world().Destroy(line->gameObject());
  Frame();
  Choose(JobType::Police);
  Frame();
  Choose(JobType::Driver);
  Frame();
  EXPECT_EQ(cancels, std::vector<std::string>{"Police->Driver"});
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
}

TEST_F(JobManagerTest, ADisabledManagerHearsNoSwitch) {
  jobs->SetEnabled(false);
  Choose(JobType::Police);
  EXPECT_EQ(jobs->currentJob, JobType::None);
}

struct CarButtonCase {
  const char* name;
  CarButtonSenses senses;
  // No value means the button keeps whatever state it has, which is different from false, where it
  // is hidden.
  std::optional<bool> shown;
};

// The threshold is inclusive: a distance of 1.0 against 1.0 shows the button and 1.001 hides it.
// Being inside the car overrides the distance, so 7.0 still shows. A missing car or the Driver job
// is decided before either of these, since 0.5 is well within the threshold and yet gives no
// value.
TEST(JobManagerCarButtonTest, TheButtonShowsWithinTheThresholdOrInTheCarAndIsLeftAloneForTheTaxi) {
  const std::vector<CarButtonCase> cases = {
      {"NoCarLeavesItAlone", {JobType::Police, false, 0.5f, 1.0f, false}, std::nullopt},
      {"TheTaxiJobLeavesItAlone", {JobType::Driver, true, 0.5f, 1.0f, false}, std::nullopt},
      {"ExactlyAtTheThresholdShows", {JobType::None, true, 1.0f, 1.0f, false}, true},
      {"JustPastTheThresholdHides", {JobType::Cashier, true, 1.001f, 1.0f, false}, false},
      {"InsideTheCarShowsAtAnyDistance", {JobType::Dancer, true, 7.0f, 1.0f, true}, true},
  };
  for (const CarButtonCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(JobManager::CarButtonShown(c.senses), c.shown);
  }
}

}  // namespace
