/*
 * Checks a board row from both ends: the arithmetic behind its experience bar, and the path from a
 * tap to the chosen job and back to the row's border. The bar's arithmetic is tested through the
 * static ExpFill with literal tables and no town. The other tests use the fixture's live profile
 * and job manager, where a tap or a raised JobEvent changes the current job and the enabled rows
 * light or clear their borders during that same call.
 */
#include "jobs/board/JobItem.h"

#include <climits>
#include <string>
#include <vector>

#include "tests/Scripts/Data/ProfileTables.h"
#include "tests/jobs/board/BoardFixture.h"

namespace {

struct FillCase {
  const char* name;
  JobProgressData progress;
  // Zero or less means the profile has no usable requirement, so the next level's table row is
  // used instead: 100 experience at level 4 against a level 5 row of 400 fills 0.25. From level 20
  // on the bar is empty whatever this field or the table holds.
  int required;
  std::map<int, int> rows;  // the job's table; none when empty and noTable
  bool noTable;
  float fill;
  std::vector<std::string> warnings;
};

TEST(JobItemExpFillTest, TheBarCountsAgainstTheRequirementTheNextRowOr1000AndIsEmptyAtTheTop) {
  const std::vector<FillCase> cases = {
      {"FromTheProfilesRequirement", {2, 50}, 200, {}, false, 0.25f, {}},
      {"AtTheTopLevelEmpty", {20, 500}, INT_MAX, {}, false, 0.0f, {}},
      {"PastTheTopLevelEmpty", {25, 500}, 0, {{26, 100}}, false, 0.0f, {}},
      {"NoRequirementCountsAgainstTheNextRow", {4, 100}, 0, {{4, 0}, {5, 400}}, false, 0.25f, {}},
      {"ANegativeRequirementCountsAgainstTheNextRow", {4, 100}, -3, {{5, 400}}, false, 0.25f, {}},
      {"NoNextRowCountsTo1000",
       {4, 100},
       0,
       {{4, 0}},
       false,
       0.1f,
       {"JobItem: no level 5 row for Police; the bar counts to 1000"}},
      {"NoTableCountsTo1000",
       {4, 100},
       0,
       {},
       true,
       0.1f,
       {"JobItem: no level 5 row for Police; the bar counts to 1000"}},
      {"ANextRowAskingNothingLeavesTheBarEmpty", {4, 100}, 0, {{5, 0}}, false, 0.0f, {}},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case keeps one case's warning out of the next comparison.
    engine::LogCapture log;
    const FixedLevelTable table(c.rows);
    EXPECT_FLOAT_EQ(JobItem::ExpFill(JobType::Police, c.progress, c.required, c.noTable ? nullptr : &table), c.fill);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), c.warnings);
  }
}

using JobItemTest = BoardFixture;

TEST_F(JobItemTest, SetInforShowsTheIconNameLevelAndTheProfilesBar) {
  JobItem* row = AddRow(JobType::Driver);
  Profile().GetJobProgress(JobType::Driver) = {3, 150};  // no table: level 3 needs 300
  engine::Sprite icon(nullptr, {}, {});
  row->SetInfor(&icon, "Driver");
  EXPECT_EQ(row->jobIcon->sprite.Get(), &icon);
  EXPECT_EQ(row->jobNameText->text, "Driver");
  EXPECT_EQ(row->levelText->text, "3");
  EXPECT_FLOAT_EQ(row->FillExp->fillAmount(), 0.5f);
}

TEST_F(JobItemTest, ARowAtLevelTwentyShowsAnEmptyBar) {
  JobItem* row = AddRow(JobType::Dancer);
  Profile().GetJobProgress(JobType::Dancer) = {20, 500};
  row->SetInfor(nullptr, "Dancer");
  EXPECT_EQ(row->levelText->text, "20");
  EXPECT_EQ(row->FillExp->fillAmount(), 0.0f);
}

TEST_F(JobItemTest, ATapPicksTheJobAndASecondTapEndsIt) {
  JobItem* police = AddRow(JobType::Police);
  JobItem* driver = AddRow(JobType::Driver);
  police->Onclick();
  EXPECT_EQ(jobs->currentJob, JobType::Police);
  EXPECT_TRUE(police->border->activeSelf());
  EXPECT_FALSE(driver->border->activeSelf());
  // Tapping the job that is already chosen chooses None, so the same call works as a toggle and
  // the border follows it.
  police->Onclick();
  EXPECT_EQ(jobs->currentJob, JobType::None);
  EXPECT_FALSE(police->border->activeSelf());
  EXPECT_FALSE(driver->border->activeSelf());
}

TEST_F(JobItemTest, ADisabledRowKeepsItsBorder) {
  JobItem* police = AddRow(JobType::Police);
  Choose(JobType::Police);
  // An inactive row no longer hears job events, so the Driver choice below cannot clear this
  // border.
  police->gameObject()->SetActive(false);
  Choose(JobType::Driver);
  EXPECT_TRUE(police->border->activeSelf());
}

TEST_F(JobItemTest, WithoutAJobManagerATapIsWarnedAboutAndIgnored) {
  JobItem* police = AddRow(JobType::Police);
  world().Destroy(jobs->gameObject());
  Frame();
  police->Onclick();
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            std::vector<std::string>{"JobItem Police: no job manager in the town; the tap is ignored"});
  EXPECT_FALSE(police->border->activeSelf());
}

}  // namespace
