/*
 * Checks how PlayerProfile turns added experience into levels, and what each level costs. The
 * fixture registers two small level tables in a JobDatabase, hands that to the profile and loads
 * it. The parameterized cases then set a job's level and experience, call AddExperience once and
 * compare the result and the number of flushes. The remaining tests ask for the costs directly,
 * run without a database, and read a job that has no progress yet.
 */
#include "Scripts/Data/PlayerProfile.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/Scripts/Data/ProfileTables.h"
#include "tests/Scripts/Data/StoreFixture.h"

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();

// Levels 1 to 3 cost 100, 200 and 300, level 4 holds a 0 to trigger the fallback, and the later
// rows cost level * 50. Level 19 therefore costs 950, which differs from the fallback of 1900, so
// a test can tell which of the two was used.
std::map<int, int> PoliceRows() {
  std::map<int, int> rows{{1, 100}, {2, 200}, {3, 300}, {4, 0}};
  for (int level = 5; level < 20; ++level) rows[level] = level * 50;
  return rows;
}

std::map<int, int> DriverRowsWithoutLevel7() {
  std::map<int, int> rows;
  for (int level = 1; level < 20; ++level) {
    if (level != 7) rows[level] = 1000;
  }
  return rows;
}

class ExperienceFixture : public StoreFixture {
 protected:
  // The database keeps plain pointers to the tables, so they are declared before it and outlive
  // both it and the profile. Load has to run here because a profile that was not loaded refuses to
  // save, and the flush counts would stay 0.
  ExperienceFixture() {
    jobs.JobDataAssets[JobType::Police] = &police;
    jobs.JobDataAssets[JobType::Driver] = &driver;
    profile.Load();
  }

  FixedLevelTable police{PoliceRows()};
  FixedLevelTable driver{DriverRowsWithoutLevel7()};
  JobDatabase jobs;
  PlayerProfile profile{nullptr, &jobs};
};

// One call of AddExperience: the state before it, the amount, and the state expected after it. The
// flag saves stands for exactly one flush, however many levels are gained.
struct ExperienceCase {
  const char* name;
  JobType job;
  int level;
  int experience;
  int amount;
  int expectedLevel;
  int expectedExperience;
  bool saves;
};

class AddExperienceTest : public ExperienceFixture, public ::testing::WithParamInterface<ExperienceCase> {};

// ThreeLevelsAtOnce spends 100, 200 and 300 of its 610, which leaves 10 at level 4. In
// ExperienceSaturates the sum of 4000000000 is first held at the int maximum, and only then are
// the 19 * 100 for level 19 taken off.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddExperienceTest,
    ::testing::Values(
        ExperienceCase{"BelowTheRequirement", JobType::Police, 1, 0, 99, 1, 99, true},
        ExperienceCase{"CarriesTheRestOver", JobType::Police, 1, 40, 100, 2, 40, true},
        ExperienceCase{"ExactlyTheRequirement", JobType::Police, 2, 0, 200, 3, 0, true},
        ExperienceCase{"ThreeLevelsAtOnce", JobType::Police, 1, 0, 610, 4, 10, true},
        // A row asking for 0 counts as missing: level 4 needs 400.
        ExperienceCase{"RowOfZeroFallsBack", JobType::Police, 4, 0, 399, 4, 399, true},
        ExperienceCase{"StopsAtTwenty", JobType::Police, 19, 0, kIntMax, 20, kIntMax - 950, true},
        ExperienceCase{"NothingAtTwenty", JobType::Police, 20, 5, 1000, 20, 5, false},
        ExperienceCase{"JobWithoutTableUsesLevelTimes100", JobType::PetWalking, 7, 0, 700, 8, 0, true},
        ExperienceCase{"JustShortWithoutTable", JobType::PetWalking, 7, 0, 699, 7, 699, true},
        ExperienceCase{"LevelWithoutRowUsesLevelTimes100", JobType::Driver, 7, 0, 700, 8, 0, true},
        ExperienceCase{"ExperienceSaturates", JobType::PetWalking, 19, 2000000000, 2000000000, 20, kIntMax - 1900,
                       true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(AddExperienceTest, LevelsUpAndKeepsTheRemainder) {
  const ExperienceCase& c = GetParam();
  profile.JobProgress[c.job] = JobProgressData(c.level, c.experience);

  profile.AddExperience(c.job, c.amount);

  const JobProgressData& progress = profile.GetJobProgress(c.job);
  EXPECT_EQ(progress.Level, c.expectedLevel);
  EXPECT_EQ(progress.Experience, c.expectedExperience);
  EXPECT_EQ(store.FlushCount(), c.saves ? 1 : 0);
}

TEST_F(ExperienceFixture, RequiredExperienceComesFromTheTableOrFallsBack) {
  EXPECT_EQ(profile.GetRequiredExpForLevel(JobType::Police, 2), 200);
  EXPECT_EQ(profile.GetRequiredExpForLevel(JobType::Police, 4), 400);
  // From level 20 on the cost is the int maximum, also for levels past the cap such as 25.
  EXPECT_EQ(profile.GetRequiredExpForLevel(JobType::Police, 20), kIntMax);
  EXPECT_EQ(profile.GetRequiredExpForLevel(JobType::Police, 25), kIntMax);
  EXPECT_EQ(profile.GetRequiredExpForLevel(JobType::Driver, 7), 700);
  EXPECT_EQ(profile.GetRequiredExpForLevel(JobType::Cashier, 7), 700);
}

TEST_F(StoreFixture, WithoutAJobDatabaseEveryLevelNeedsLevelTimes100) {
  PlayerProfile profile;
  profile.Load();
  EXPECT_EQ(profile.GetRequiredExpForLevel(JobType::Dancer, 3), 300);
  // Level 1 takes 100 and level 2 takes 200, so 50 remain at level 3.
  profile.AddExperience(JobType::Dancer, 100 + 200 + 50);
  EXPECT_EQ(profile.GetJobProgress(JobType::Dancer).Level, 3);
  EXPECT_EQ(profile.GetJobProgress(JobType::Dancer).Experience, 50);
}

TEST_F(ExperienceFixture, MissingJobProgressIsCreatedAtLevelOne) {
  profile.JobProgress.clear();
  // Reading the progress of an absent job inserts an entry, so the map grows from 0 to 1.
  const JobProgressData& progress = profile.GetJobProgress(JobType::Cashier);
  EXPECT_EQ(progress.Level, 1);
  EXPECT_EQ(progress.Experience, 0);
  EXPECT_EQ(profile.JobProgress.size(), 1u);
}

}  // namespace
