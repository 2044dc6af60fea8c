/*
 * Checks the screen that closes a job: it shows the salary, plays the experience gain and pays out
 * on a claim. Tests raise a JobCompletionEvent, as a job would, and the panel answers it;
 * simulated frames then carry the fill animation along. Three results are followed separately:
 * progress and gold in the profile, what has reached the settings store, and what the screen
 * displays. A mission is settled once, whichever way it ends: by a claim, by a tripled reward from
 * an advert, or by the next completion arriving first.
 */
#include "jobs/completion/JobCompletePanel.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Scripts/Data/JobProgressText.h"
#include "Scripts/Event/JobCompletionEvent.h"
#include "Scripts/GameManger/GameManager.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "core/ui/UIPanel.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/tween/Tweens.h"
#include "tests/Scripts/Data/ProfileTables.h"
#include "tests/services/ads/AdsTestFixture.h"

namespace {

using adstest::AdShowPlan;
using ZorvGame::Core::Runtime::EventManager::EventManager;

constexpr double kFrame = 1.0 / 60.0;

// The completion screen, shut, over a profile on a fresh store whose driver
// table asks 100 at level 3, 150 at level 4 and 100 at level 19, with the
// ad manager over the scripted ad service (started by the tests that watch adverts).
class JobCompletePanelTest : public adstest::AdsTest {
 protected:
  JobCompletePanelTest() {
    // The store is in place before the profile is loaded, so every test starts from empty settings
    // and can look at what was saved.
    engine::SettingsStore::SetCurrent(&store);
    // Driver is the one job given a level table; the test for a job without a row relies on Police
    // having none.
    database.JobDataAssets[JobType::Driver] = &driverLevels;
    game = world().CreateObject("GameManager")->AddComponent<GameManager>();
    Frame();
    game->JobDatabase = &database;
    game->PlayerProfile = std::make_shared<PlayerProfile>(nullptr, &database);
    game->PlayerProfile->Load();
    engine::GameObject* object = world().CreateObject("JobCompletePanel");
    auto* screen = object->AddComponent<ZorvGame::UI::UIPanel>();
    screen->useBackground = false;
    screen->startHidden = true;
    panel = object->AddComponent<JobCompletePanel>();
    // The children hang under the panel's transform, so the panel must exist before the first call
    // to Child.
    panel->currentLevelText = Child<engine::Text>("Level");
    panel->NextLevelText = Child<engine::Text>("NextLevel");
    panel->currentMissonSalaryText = Child<engine::Text>("Salary");
    panel->currentJobTitleText = Child<engine::Text>("Title");
    panel->fillExp = Child<engine::Image>("FillExp");
    panel->currentJobIcon = Child<engine::Image>("Icon");
    Frame();
    log.Clear();  // a game manager without its content says so; the tests read only what follows
  }
  // The store is a member of this fixture and dies with it, so the global setting is cleared
  // first.
  ~JobCompletePanelTest() override { engine::SettingsStore::SetCurrent(nullptr); }

  template <typename T>
  T* Child(const std::string& name) {
    return world().CreateObject(name, panel->transform())->AddComponent<T>();
  }
  static void Complete(JobType job, int salary, int experience) {
    // The panel is reached through the event alone, which means it has to be listening while it is
    // shut.
    EventManager::Instance().Raise(JobCompletionEvent(job, salary, experience));
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
  PlayerProfile& Profile() { return *game->PlayerProfile; }
  // Gives a reference into the profile, so a test can assign level and experience directly as its
  // starting point.
  JobProgressData& Driver() { return Profile().GetJobProgress(JobType::Driver); }
  float Fill() const { return panel->fillExp->fillAmount(); }

  engine::MemorySettingsStore store;
  // Pairs of level and the experience needed to leave it. Declared before the database, which
  // holds its address, so it is also destroyed after it.
  FixedLevelTable driverLevels{{{3, 100}, {4, 150}, {19, 100}}};
  JobDatabase database;
  GameManager* game = nullptr;
  JobCompletePanel* panel = nullptr;
};

TEST_F(JobCompletePanelTest, OpeningShowsTheSalaryTitleAndLevels) {
  // 80 of the 100 needed at level 3 gives a fill of 0.8; with no gain the bar stays there.
  Driver() = {3, 80};
  Complete(JobType::Driver, 250, 0);
  EXPECT_TRUE(panel->IsVisible());
  EXPECT_EQ(panel->currentMissonSalaryText->text, "+250");
  EXPECT_EQ(panel->currentJobTitleText->text, "Title");
  EXPECT_EQ(panel->currentLevelText->text, "3");
  EXPECT_EQ(panel->NextLevelText->text, "4");
  EXPECT_FLOAT_EQ(Fill(), 0.8f);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
}

TEST_F(JobCompletePanelTest, AJobWithoutARowForItsLevelIsTitledByItsName) {
  // Police has no level table, so the title falls back to the job's name and the missing row is
  // reported once.
  Complete(JobType::Police, 100, 0);
  EXPECT_EQ(panel->currentJobTitleText->text, "Police");
  EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"LevelInfo is null for Police at level 1"});
}

// Level 3 at 80 of 100 gains 50: the bar fills to the end in a second, the level turns to 4, the bar empties,
// and after the pause fills to 30 of 150; the profile is saved once, when the animation ends.
TEST_F(JobCompletePanelTest, TheGainFillsTheBarLevelByLevelAndSavesAtTheEnd) {
  Driver() = {3, 80};
  const int flushes = store.FlushCount();
  Complete(JobType::Driver, 100, 50);
  Seconds(0.5);
  EXPECT_GT(Fill(), 0.8f);
  EXPECT_LT(Fill(), 1.0f);
  // Now 1.05 seconds in, just after the one-second fill. The level in the profile has already
  // turned to 4 while the store has not been written yet.
  Seconds(0.55);
  EXPECT_EQ(panel->currentLevelText->text, "4");
  EXPECT_EQ(panel->NextLevelText->text, "5");
  EXPECT_FLOAT_EQ(Fill(), 0.0f);
  EXPECT_EQ(Driver().Level, 4);
  EXPECT_EQ(Driver().Experience, 0);
  Seconds(0.25);
  EXPECT_FLOAT_EQ(Fill(), 0.0f) << "the pause after a level-up";
  EXPECT_EQ(store.FlushCount(), flushes);
  // By 2.5 seconds the pause and the second fill are over: 50 gained less the 20 that finished
  // level 3 leaves 30, and 30 of 150 is 0.2.
  Seconds(1.2);
  EXPECT_NEAR(Fill(), 0.2f, 1e-5f);
  EXPECT_FALSE(panel->IsAnimating());
  EXPECT_EQ(Driver().Level, 4);
  EXPECT_EQ(Driver().Experience, 30);
  EXPECT_EQ(store.FlushCount(), flushes + 1);
  // Parsed back from the stored text, which proves that the save holds the final numbers and not
  // those from the middle of the animation.
  EXPECT_EQ(JobProgressText::Read(store.GetString("job_progress"))[JobType::Driver].Experience, 30);
}

struct CapCase {
  const char* name;
  JobProgressData start;
  int gain;
  JobProgressData end;
  float fill;
};

// Lets the test library print the case's name in a failure instead of the raw bytes of the struct.
void PrintTo(const CapCase& c, std::ostream* os) { *os << c.name; }

class JobCompleteCapTest : public JobCompletePanelTest, public ::testing::WithParamInterface<CapCase> {};

// Experience left over at level 20 is dropped; at level 20 the screen still opens and pays but adds nothing.
TEST_P(JobCompleteCapTest, LevelTwentyIsTheCap) {
  Driver() = GetParam().start;
  Complete(JobType::Driver, 100, GetParam().gain);
  // Long enough for the longest case, which climbs from 17 to 20, to finish its animation.
  Seconds(5.0);
  EXPECT_EQ(Driver().Level, GetParam().end.Level);
  EXPECT_EQ(Driver().Experience, GetParam().end.Experience);
  EXPECT_EQ(panel->NextLevelText->text, "MAX");
  EXPECT_NEAR(Fill(), GetParam().fill, 1e-6f);
  EXPECT_FALSE(panel->IsAnimating());
  // The cap concerns experience only; the salary of 100 is still paid in full.
  panel->OnClaim();
  EXPECT_EQ(Profile().Gold, 100);
}

INSTANTIATE_TEST_SUITE_P(
    Cap, JobCompleteCapTest,
    ::testing::Values(CapCase{"NineteenTurnsTwentyAndTheSurplusIsDropped", {19, 90}, 500, {20, 0}, 0.0f},
                      CapCase{"TwentyGainsNothing", {20, 0}, 500, {20, 0}, 0.0f},
                      CapCase{"SeveralLevelsUpToTheCap", {17, 0}, 100000, {20, 0}, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JobCompletePanelTest, AGainOfNothingSavesAtOnce) {
  // Counted before the event, because loading the profile may already have written to the store.
  const int flushes = store.FlushCount();
  Complete(JobType::Driver, 100, 0);
  EXPECT_FALSE(panel->IsAnimating());
  EXPECT_EQ(store.FlushCount(), flushes + 1);
}

// The claim itself does not save: the gold reaches the store with the animation's save.
TEST_F(JobCompletePanelTest, ClaimPaysOnceAndTheAnimationRunsOnToItsSave) {
  Complete(JobType::Driver, 150, 60);
  Seconds(0.2);
  panel->OnClaim();
  // The second claim has to add nothing, as the salary was settled by the first.
  panel->OnClaim();
  EXPECT_EQ(Profile().Gold, 150);
  EXPECT_FALSE(panel->IsVisible());
  // The profile holds 150 at this point but the store still has none; the animation's end, within
  // the next two seconds, writes gold and experience together.
  EXPECT_EQ(store.GetInt("Gold"), 0);
  Seconds(2.0);
  EXPECT_EQ(Driver().Experience, 60);
  EXPECT_EQ(store.GetInt("Gold"), 150);
}

// The rest of the first mission's gain goes in at once and its unclaimed salary is paid, once; the second
// mission then plays from there.
TEST_F(JobCompletePanelTest, ASecondCompletionWhileOpenSettlesTheFirst) {
  Driver() = {3, 0};
  // Of the 120, 100 finish level 3 and 20 remain at level 4. The second mission's 10 brings that
  // to 30, and the two salaries of 100 and 200 add up to 300.
  Complete(JobType::Driver, 100, 120);
  Seconds(0.5);
  Complete(JobType::Driver, 200, 10);
  EXPECT_EQ(Profile().Gold, 100);
  EXPECT_EQ(Driver().Level, 4);
  EXPECT_EQ(Driver().Experience, 20);
  EXPECT_EQ(panel->currentMissonSalaryText->text, "+200");
  EXPECT_EQ(panel->currentLevelText->text, "4");
  Seconds(2.0);
  EXPECT_EQ(Driver().Experience, 30);
  panel->OnClaim();
  EXPECT_EQ(Profile().Gold, 300);
  EXPECT_EQ(JobProgressText::Read(store.GetString("job_progress"))[JobType::Driver].Experience, 30);
}

TEST_F(JobCompletePanelTest, ASecondCompletionAfterAClaimKeepsTheWholeFirstGainAndPaysNothingMore) {
  Driver() = {3, 0};
  Complete(JobType::Driver, 100, 60);
  panel->OnClaim();
  Seconds(0.3);
  // The claim closed the screen with the gain still playing. The new completion puts in the rest
  // at once, giving 60, and leaves gold at 100, since that salary was already paid.
  Complete(JobType::Driver, 200, 0);
  EXPECT_EQ(Profile().Gold, 100);
  EXPECT_EQ(Driver().Experience, 60);
}

struct KillCase {
  const char* name;
  // A plain function pointer is enough, because the lambdas given below capture nothing.
  void (*kill)(JobCompletePanel& panel);
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class JobCompleteKilledTweenTest : public JobCompletePanelTest, public ::testing::WithParamInterface<KillCase> {};

// Killed by target or with its bar gone, the fill tween never completes; the gain goes on and is saved.
TEST_P(JobCompleteKilledTweenTest, AKilledTweenUnderTheBarNeitherHangsNorLosesTheGain) {
  Driver() = {3, 80};
  const int flushes = store.FlushCount();
  Complete(JobType::Driver, 100, 50);
  // The first fill takes a second, so at 0.3 the tween is still running when it is killed.
  Seconds(0.3);
  GetParam().kill(*panel);
  Seconds(3.0);
  EXPECT_FALSE(panel->IsAnimating());
  EXPECT_EQ(Driver().Level, 4);
  EXPECT_EQ(Driver().Experience, 30);
  EXPECT_EQ(store.FlushCount(), flushes + 1);
  // The lost tween is reported, while level, experience and the single save come out as in the
  // undisturbed run: 80 and 50 give level 4 with 30. The fill is not read, since in one case the
  // bar no longer exists.
  EXPECT_GE(log.Count(engine::LogLevel::Warning), 1);
  panel->OnClaim();
  EXPECT_FALSE(panel->IsVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Kills, JobCompleteKilledTweenTest,
    ::testing::Values(KillCase{"KilledByTarget",
                               [](JobCompletePanel& p) { engine::Tweens::KillTweensOf(p.fillExp.Get()); }},
                      KillCase{"BarDestroyed", [](JobCompletePanel& p) { engine::Destroy(p.fillExp->gameObject()); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JobCompletePanelTest, ClaimX3WatchesARewardedAdvertForTheJobAndPaysThreeTimesOnce) {
  AdShowPlan plan;
  plan.reward = AdShowPlan::Reward::AfterClose;
  plan.repeats = 2;
  ScriptShows("reward", {plan});
  Started();
  Complete(JobType::Driver, 150, 0);
  panel->OnClaimX3();
  EXPECT_EQ(Profile().Gold, 0) << "nothing before the reward";
  EXPECT_TRUE(panel->IsVisible());
  Settle();
  EXPECT_EQ(Shown(), std::vector<std::string>{"rewarded watch_x3_reward_Driver"});
  // Three times 150, paid once although the plan sets repeats to 2; a second payment would show
  // 900. The plain claim that follows adds nothing either.
  EXPECT_EQ(Profile().Gold, 450);
  EXPECT_FALSE(panel->IsVisible());
  panel->OnClaim();
  EXPECT_EQ(Profile().Gold, 450);
}

TEST_F(JobCompletePanelTest, AnAdvertClosedEarlyPaysNothingAndBothButtonsStayUsable) {
  AdShowPlan closedEarly;
  // Without a reward the mission stays unsettled, so the screen remains open and the plain claim
  // still pays the single 150.
  closedEarly.reward = AdShowPlan::Reward::None;
  ScriptShows("reward", {closedEarly, AdShowPlan{}});
  Started();
  Complete(JobType::Driver, 150, 0);
  panel->OnClaimX3();
  Settle();
  EXPECT_EQ(Profile().Gold, 0);
  EXPECT_TRUE(panel->IsVisible());
  panel->OnClaim();
  EXPECT_EQ(Profile().Gold, 150);
}

// The reward of an advert asked for by the first opening comes after the second has opened: the first salary
// was paid by the second opening, and the second is still there to claim.
TEST_F(JobCompletePanelTest, ALateRewardPaysOnlyTheOpeningThatAskedForIt) {
  AdShowPlan slow;
  slow.reward = AdShowPlan::Reward::AfterClose;
  slow.secondsOnScreen = 2.0;
  ScriptShows("reward", {slow});
  Started();
  Complete(JobType::Driver, 100, 0);
  panel->OnClaimX3();
  // A few frames put the advert on screen; it stays there for two seconds, so the second
  // completion arrives before the reward does.
  Frames(3);
  Complete(JobType::Driver, 200, 0);
  Settle();
  // The 100 came from the second opening settling the first mission. Had the late reward been paid
  // to the open screen, the 200 would have been tripled; instead it is still claimable and brings
  // the sum to 300.
  EXPECT_EQ(Profile().Gold, 100);
  EXPECT_TRUE(panel->IsVisible());
  panel->OnClaim();
  EXPECT_EQ(Profile().Gold, 300);
}

TEST_F(JobCompletePanelTest, WithoutAnAdModuleClaimX3WarnsAndTheScreenStillCloses) {
  Kelt::Ads::AdsSetup setup = Shipped();
  setup.adsNetworkConfig.adsModule = Kelt::Ads::AdsModuleType::YodoAds;
  Started(setup);
  // Drops what the start-up logged, so that the list below can be compared as a whole.
  log.Clear();
  Complete(JobType::Driver, 150, 0);
  panel->OnClaimX3();
  Settle();
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            std::vector<std::string>{"JobCompletePanel: no advert service; the x3 reward is not offered"});
  EXPECT_TRUE(panel->IsVisible());
  panel->OnClaim();
  EXPECT_EQ(Profile().Gold, 150);
  EXPECT_FALSE(panel->IsVisible());
}

TEST_F(JobCompletePanelTest, WithoutAnAdManagerClaimX3WarnsAndTheScreenStillCloses) {
  // Started is not called here, so there is no ad manager at all; the panel gives the same warning
  // as with a manager that lacks its module.
  Complete(JobType::Driver, 150, 0);
  panel->OnClaimX3();
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            std::vector<std::string>{"JobCompletePanel: no advert service; the x3 reward is not offered"});
  panel->OnClaim();
  EXPECT_EQ(Profile().Gold, 150);
}

}  // namespace
