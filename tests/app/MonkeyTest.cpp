/*
 * Checks the random player called the monkey, first its choice of action from a number and then
 * whole runs of the built game. MonkeyRunTest clears the save, plays a run into a named trace, and
 * turns that trace into a list of actions that can be compared. The soak at the end passes the
 * trace and the data folder to SoakCheck, which returns the rules broken as text.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/town/Monkey.h"
#include "app/town/SoakCheck.h"
#include "support/TownRun.h"

namespace {

// The cases take the first and last draw of each share, so a boundary moved by one is caught. Out
// of 100 draws, Tap has 45 (0 to 44), Hold 8, Stick 20, Walk 10, Drag 10 and Rest 7.
TEST(MonkeyTest, ADrawPicksTheActionWhoseShareItFallsIn) {
  struct Case {
    int draw;
    Monkey::Action action;
  };
  const std::vector<Case> cases = {{0, Monkey::Action::Tap},   {44, Monkey::Action::Tap},   {45, Monkey::Action::Hold},
                                   {52, Monkey::Action::Hold}, {53, Monkey::Action::Stick}, {72, Monkey::Action::Stick},
                                   {73, Monkey::Action::Walk}, {82, Monkey::Action::Walk},  {83, Monkey::Action::Drag},
                                   {92, Monkey::Action::Drag}, {93, Monkey::Action::Rest},  {99, Monkey::Action::Rest}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    EXPECT_EQ(Monkey::Pick(c.draw), c.action);
  }
}

// The built game played by the monkey in a scratch folder.
class MonkeyRunTest : public enginetest::TownRun {
 protected:
  // A run from no save, traced to NAME.jsonl.
  int Run(const std::string& args, const std::string& name) {
    // Runs in one test share a folder. Without this the second would continue from the first one's
    // save, and equal seeds could play differently.
    ForgetTheSave();
    return TownRun::Run("--headless --fast " + args + " --trace " + Path(name + ".jsonl"), "", 300);
  }
  // The argument is the name given to Run, not a record kind. Problems met while reading are
  // dropped here, so the tests judge just the records returned.
  std::vector<nlohmann::json> Trace(const std::string& name) const {
    std::vector<std::string> problems;
    return SoakCheck::ReadTrace(Path(name + ".jsonl"), problems);
  }
  // What the monkey did, one line an action.
  static std::vector<std::string> Actions(const std::vector<nlohmann::json>& trace) {
    // An action without a target still ends in a space, so the text before the first space is its
    // kind in either case.
    std::vector<std::string> actions;
    for (const auto& record : trace)
      if (record["kind"] == "monkey")
        actions.push_back(record["action"].get<std::string>() + " " + record.value("target", ""));
    return actions;
  }
};

TEST_F(MonkeyRunTest, TheSameSeedPlaysTheSameRunAndAnotherSeedAnother) {
  ASSERT_EQ(Run("--seconds 60 --monkey 7", "a"), 0) << Stderr();
  ASSERT_EQ(Run("--seconds 60 --monkey 7", "b"), 0) << Stderr();
  ASSERT_EQ(Run("--seconds 60 --monkey 8", "c"), 0) << Stderr();
  const std::vector<std::string> played = Actions(Trace("a"));
  EXPECT_EQ(Actions(Trace("b")), played);
  EXPECT_NE(Actions(Trace("c")), played);
  std::set<std::string> kinds, widgets;
  for (const std::string& action : played) {
    kinds.insert(action.substr(0, action.find(' ')));
    // "tap " is four characters long, so the rest of the text is the widget's name.
    if (action.starts_with("tap ")) widgets.insert(action.substr(4));
  }
  EXPECT_GE(kinds.size(), 4u) << "a mix: " << ::testing::PrintToString(played);
  EXPECT_GE(widgets.size(), 3u) << "taps spread over the widgets shown";
}

TEST_F(MonkeyRunTest, ItIsATestToolThatNoScriptShares) {
  // Both refusals exit with 2, and the message is checked too because the code alone would not
  // tell which rule refused the run.
  EXPECT_EQ(Run("--seconds 1 --monkey x", "bad"), 2);
  EXPECT_NE(Stderr().find("--monkey needs a whole number of zero or more, not 'x'"), std::string::npos) << Stderr();
  EXPECT_EQ(Run("--monkey 1 --script " + Script("1 quit\n"), "both"), 2);
  EXPECT_NE(Stderr().find("--monkey and --script cannot play the same run"), std::string::npos) << Stderr();
}

// The suite's short soak: three game hours of the monkey, held to the soak's rules (tools/soak runs the long one).
TEST_F(MonkeyRunTest, AShortSoakHoldsEveryRule) {
  ASSERT_EQ(Run("--seconds 185 --monkey 11", "soak"), 0) << Stderr();
  std::vector<std::string> problems = SoakCheck::TraceProblems(Trace("soak"), SoakCheck::Length::kShort);
  // Store problems join the trace's in one list, so a failure prints everything found in both
  // places.
  for (std::string& problem : SoakCheck::StoreProblems(Path("data"))) problems.push_back(problem);
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
