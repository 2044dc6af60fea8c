/*
 * Checks that the mission adapters of four jobs present their own data rows correctly through the
 * one IMissionData interface: pay, time, cups, progress line and icon. A table of factories builds
 * each adapter over a shared set of rows and compares it with the expected values. Further tests
 * change a row after its adapter is built and look up icons through the game manager. Adapters
 * read from the row they were given, so the rows have to outlive them.
 */
#include "Scripts/Interface/IMissionData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/GameManger/GameManager.h"
#include "Scripts/Jobs/Dancer/DancerMissionData.h"
#include "Scripts/Jobs/Driver/DriverMissionData.h"
#include "Scripts/Jobs/Police/PoliceMissionData.h"
#include "engine/object/World.h"
#include "engine/store/MemorySettingsStore.h"
#include "jobs/cashier/CashierMissionData.h"
#include "support/EngineFixture.h"

namespace {

// One row of each job, each with salary, time and cups of its own.
struct Rows {
  Rows() {
    police.Salary = 120, police.missionDuration = 90.0f, police.Cup = 3;
    driver.Salary = 80, driver.missionDuration = 100.0f, driver.Cup = 2;
    // Client becomes the goal in the cashier's line, "/5", whereas the police goal of 3 is passed
    // to the adapter's constructor.
    cashier.Salary = 60, cashier.missionDuration = 70.0f, cashier.Cup = 1, cashier.Client = 5;
    dance.Salary = 150, dance.missionDuration = 140.0f, dance.Cup = 4;
  }
  RawPoliceMissonData police;
  RawDriverMissonData driver;
  RawCashierMissonData cashier;
  RawDancerMissonData dance;
  RawDancerInfoData song;
};

// progressText is the line with its {0} still in place, and shown is the same line once progress
// is filled in. The factory takes the rows by reference because the adapter goes on reading them
// after it returns.
struct TextCase {
  const char* name;
  std::function<std::unique_ptr<IMissionData>(const Rows&)> make;
  int salary;
  float duration;
  int cup;
  int progress;
  std::string progressText;
  std::string shown;
};

TEST(MissionDataTest, EachAdapterReadsItsRowAndShowsItsProgressLine) {
  const Rows rows;
  const std::vector<TextCase> cases = {
      {"PoliceOneOfThree",
       [](const Rows& r) { return std::make_unique<PoliceMissionData>(r.police, 3, JobType::Police); }, 120, 90.0f, 3,
       1, "Take down robbers (<color=red>{0}</color>/3)", "Take down robbers (<color=red>1</color>/3)"},
      {"TaxiBeforeBoarding",
       [](const Rows& r) { return std::make_unique<DriverMissionData>(r.driver, JobType::Driver, false); }, 80, 100.0f,
       2, 0, "Pickup passenger (<color=red>{0}</color>/1)", "Pickup passenger (<color=red>0</color>/1)"},
      {"TaxiAboard", [](const Rows& r) { return std::make_unique<DriverMissionData>(r.driver, JobType::Driver, true); },
       80, 100.0f, 2, 1, "Transport passenger (<color=red>{0}</color>/1)",
       "Transport passenger (<color=red>1</color>/1)"},
      {"CashierTwoOfTheRowsFive",
       [](const Rows& r) { return std::make_unique<CashierMissionData>(r.cashier, JobType::Cashier); }, 60, 70.0f, 1, 2,
       "Serve customers (<color=red>{0}</color>/5)", "Serve customers (<color=red>2</color>/5)"},
      {"DanceHidesItsProgress",
       [](const Rows& r) { return std::make_unique<DancerMissionData>(r.dance, r.song, JobType::Dancer); }, 150, 140.0f,
       4, 7, "Perform a dance show", "Perform a dance show"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<IMissionData> mission = c.make(rows);
    EXPECT_EQ(mission->Salary(), c.salary);
    EXPECT_EQ(mission->MissionDuration(), c.duration);
    EXPECT_EQ(mission->Cup(), c.cup);
    EXPECT_EQ(mission->ProgressText(), c.progressText);
    // The dance line has no {0}, so its progress of 7 leaves the text unchanged.
    EXPECT_EQ(mission->GetFormattedProgress(c.progress), c.shown);
  }
}

TEST(MissionDataTest, TheAdaptersReadTheirRowLiveAndTheTaxiSwitchesItsLine) {
  RawDriverMissonData row;
  DriverMissionData taxi(row, JobType::Driver, false);
  // Written after the adapter was built: getting 95 shows that the salary is read from the row on
  // each call and not kept as a copy.
  row.Salary = 95;
  EXPECT_EQ(taxi.Salary(), 95);
  taxi.UpdateCustomerBoarded(true);
  // Boarding changes only the wording; the count is still the argument, here 0.
  EXPECT_EQ(taxi.GetFormattedProgress(0), "Transport passenger (<color=red>0</color>/1)");
  taxi.UpdateCustomerBoarded(false);
  EXPECT_EQ(taxi.GetFormattedProgress(0), "Pickup passenger (<color=red>0</color>/1)");
}

class MissionIconTest : public enginetest::EngineTest {
 protected:
  MissionIconTest() { engine::SettingsStore::SetCurrent(&store); }
  // The global pointer refers to a member of this fixture, so it is cleared before that member
  // goes.
  ~MissionIconTest() override { engine::SettingsStore::SetCurrent(nullptr); }
  engine::MemorySettingsStore store;
};

TEST_F(MissionIconTest, TheIconIsTheJobsEntryOrNone) {
  const Rows rows;
  const PoliceMissionData police(rows.police, 3, JobType::Police);
  EXPECT_EQ(police.JobIcon(), nullptr);  // no game manager yet
  auto* game = world().CreateObject("GameManager")->AddComponent<GameManager>();
  SpriteCollection sprites;
  engine::Sprite badge(nullptr, {}, {});
  sprites.spriteJobs[JobType::Police] = &badge;
  game->spriteCollection = &sprites;
  // The same adapter that gave null above now finds the badge, so the icon is looked up at the
  // time of the call.
  EXPECT_EQ(police.JobIcon(), &badge);
  // The collection exists but holds an entry for Police alone.
  EXPECT_EQ(DancerMissionData(rows.dance, rows.song, JobType::Dancer).JobIcon(), nullptr);
}

}  // namespace
