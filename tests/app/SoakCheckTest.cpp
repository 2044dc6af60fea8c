/*
 * Checks the rules that a long run's trace and settings store are held to, and the sampler that
 * writes the memory lines. The trace tests build JSON records by hand: one table pairs each trace
 * with the exact problems expected, and two tests go through it, once with the full rules and once
 * for a short run with the trend problems filtered out. The store test uses a real SQLite file in
 * a temporary folder, and the last test hooks the static trace writer and has to unhook it again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/town/MemoryWatch.h"
#include "app/town/SoakCheck.h"
#include "engine/log/Trace.h"
#include "engine/store/SqliteSettingsStore.h"
#include "tests/support/TempFolder.h"

namespace {

using nlohmann::json;

// Stamped at 60 s per game hour, so hour 3 is at 180 s. In a three-hour trace, pool lines at 10 s
// therefore fall before the last hour and those at 150 s within it.
json Memory(int hour, int kb) {
  return {{"time", hour * 60.0}, {"kind", "memory"}, {"hour", hour}, {"peak_rss_kb", kb}};
}
json Pool(double time, const char* action) {
  return {{"time", time}, {"kind", "pool"}, {"template", "Ally"}, {"action", action}};
}
// Three game hours whose memory stays at 100,000 kB.
std::vector<json> FlatHours() { return {Memory(1, 100000), Memory(2, 101000), Memory(3, 100000)}; }

// n allies taken at once at time, and all of them returned just after.
void TakeAndReturn(std::vector<json>& trace, double time, int n) {
  // The takes all come before the first return, so n are out at once; taken and returned in pairs,
  // the peak would be 1.
  for (int i = 0; i < n; ++i) trace.push_back(Pool(time, "take"));
  for (int i = 0; i < n; ++i) trace.push_back(Pool(time + 1, "return"));
}

struct TraceCase {
  const char* name;
  std::vector<json> trace;
  // Compared whole and in order; an empty list means the trace must pass.
  std::vector<std::string> problems;
};

std::vector<TraceCase> TraceCases() {
  std::vector<TraceCase> cases;
  cases.push_back({"FlatAndQuietHolds", FlatHours(), {}});
  auto withError = FlatHours();
  withError.push_back({{"time", 12.5}, {"kind", "log"}, {"level", "error"}, {"text", "Pool: no template Car"}});
  withError.push_back({{"time", 13.0}, {"kind", "log"}, {"level", "warning"}, {"text", "a step skipped"}});
  cases.push_back(
      {"AnErrorLineIsAProblemAndAWarningIsNot", withError, {"error line at 12.500000 s: Pool: no template Car"}});
  // 110,000 is exactly a tenth over 100,000 and passes; the next case is one kB more and fails.
  cases.push_back({"TenPercentMoreIsStillFlat", {Memory(1, 100000), Memory(2, 104000), Memory(3, 110000)}, {}});
  cases.push_back({"MoreThanTenPercentIsALeak",
                   {Memory(1, 100000), Memory(2, 105000), Memory(3, 110001)},
                   {"memory: the last hour's peak 110001 kB is over 10% above the first's 100000 kB"}});
  cases.push_back(
      {"OneHourIsNoSoak", {Memory(1, 100000)}, {"memory: 1 game hours measured; a soak needs two or more"}});
  auto steady = FlatHours();
  TakeAndReturn(steady, 10, 20);
  // A tenth over 20 is 22, and one more is 23, the highest peak allowed; the next case's 24 is
  // over it.
  TakeAndReturn(steady, 150, 23);
  cases.push_back({"APoolATenthAndOneFullerAtTheEndIsBounded", steady, {}});
  auto climbing = FlatHours();
  TakeAndReturn(climbing, 10, 20);
  TakeAndReturn(climbing, 150, 24);
  cases.push_back({"APoolFullerInTheLastHourIsAProblem",
                   climbing,
                   {"pool Ally: 24 out at once in the last hour against 20 before it"}});
  auto flooded = FlatHours();
  TakeAndReturn(flooded, 5, 1);
  // The <= gives one take more than the bound: 201 against 200. The pair at 5 s shows that this
  // kind does come back, unlike the next case, where the same count passes.
  for (int i = 0; i <= SoakCheck::kPoolBound; ++i) flooded.push_back(Pool(10, "take"));
  cases.push_back({"APoolPastItsBoundIsAProblem", flooded, {"pool Ally: 201 out at once, over 200"}});
  auto destroyed = FlatHours();  // projectiles: taken, and destroyed when done
  for (int i = 0; i <= SoakCheck::kPoolBound; ++i) destroyed.push_back(Pool(150, "take"));
  cases.push_back({"AKindNeverGivenBackIsLeftToTheMemoryRule", destroyed, {}});
  return cases;
}

TEST(SoakCheckTest, EachBrokenRuleOfTheTraceIsOneProblem) {
  for (const TraceCase& c : TraceCases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SoakCheck::TraceProblems(c.trace), c.problems);
  }
}

// A short soak is held to every rule but the two trends, the pools' growth into its last hour and memory's;
// the pools' bound and the error lines still hold.
TEST(SoakCheckTest, AShortSoakLeavesOutOnlyTheTrends) {
  for (const TraceCase& c : TraceCases()) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> expected;
    // The pool trend is known by a phrase inside its text and the memory problems by their prefix,
    // so the one-hour case expects nothing here either.
    for (const std::string& problem : c.problems)
      if (problem.find("in the last hour against") == std::string::npos && problem.rfind("memory:", 0) != 0)
        expected.push_back(problem);
    EXPECT_EQ(SoakCheck::TraceProblems(c.trace, SoakCheck::Length::kShort), expected);
  }
}

TEST(SoakCheckTest, AStoreThatFailsItsIntegrityCheckIsAProblemAndAGoodOneIsNot) {
  enginetest::TempFolder folder;
  {
    // The inner scope closes the store before its file is checked and then overwritten.
    engine::SqliteSettingsStore store(folder.File("settings.db"));
    store.SetInt("Gold", 5);
    ASSERT_TRUE(store.Flush());
  }
  EXPECT_TRUE(SoakCheck::StoreProblems(folder.path().string()).empty());
  std::ofstream(folder.File("settings.db"), std::ios::binary) << "no database at all";
  EXPECT_EQ(SoakCheck::StoreProblems(folder.path().string()),
            std::vector<std::string>{"store: " + folder.File("settings.db") + " failed its integrity check"});
}

TEST(MemoryWatchTest, ReadsTheResidentSetOfAStatusText) {
  // The peak line stands first with another figure, so the value must be found by its label;
  // without the label the answer is 0.
  EXPECT_EQ(MemoryWatch::ResidentKb("Name:\ttown\nVmHWM:\t  9000 kB\nVmRSS:\t  8123 kB\n"), 8123u);
  EXPECT_EQ(MemoryWatch::ResidentKb("Name:\ttown\n"), 0u);
}

TEST(MemoryWatchTest, WritesOneLinePerGameHourAsTheHourEnds) {
  std::vector<int> hours;
  // The writer holds a reference to hours, so it is taken out again before the test ends.
  engine::Trace::SetWriter([&hours](std::string_view kind, const engine::Trace::Fields& fields) {
    if (kind == "memory" && fields["peak_rss_kb"].get<int>() > 0) hours.push_back(fields["hour"]);
  });
  MemoryWatch watch;
  // Steps of 0.25 are exact in binary, so the loop does run the half second past the second hour's
  // end.
  for (double now = 0; now <= 2 * MemoryWatch::kSecondsPerGameHour + 0.5; now += 0.25) watch.Sample(now);
  engine::Trace::SetWriter(nullptr);
  EXPECT_EQ(hours, (std::vector<int>{1, 2}));
}

}  // namespace
