/*
 * Plays whole scripts through the town app in a separate run and judges each by what it leaves
 * behind: its trace file and its settings store. A table row names a script, the store it starts
 * from, trace lines to find in order and stored values to find afterwards. One parameterised test
 * seeds the store, runs the script, walks the trace against the row's story, then reads the store.
 * Rows that list completed jobs are also checked for pay: expected gold and experience are summed
 * from the completion events in the trace, so the table holds no salaries.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Scripts/Data/JobProgressText.h"
#include "app/town/SoakCheck.h"
#include "app/town/TraceMatch.h"
#include "engine/store/SqliteSettingsStore.h"
#include "support/TownRun.h"

namespace {

// A play-through of content/scripts/: the player it starts from, the trace lines
// (as a `wait` line writes them) that must appear in this order, and what the
// store holds after.
struct PlayThrough {
  // File name under content/scripts/ without its .txt; with the dashes taken out it is also the
  // name of the test.
  const char* script;
  // Integers seeded into the store before the run. An empty map seeds nothing, which is how the
  // rows for a new player begin.
  std::map<std::string, int> startsWith;
  // A subsequence of the trace, not a full copy: other records may lie between two of these lines,
  // but a line seen too early does not count.
  std::vector<std::string> story;
  // A key listed here must really have been written by the end of the run. It is read with a
  // default of -1, so {"Gold", 0} fails when the store has no Gold at all.
  std::map<std::string, int> storedInts;
  // Compared as whole strings, so separators and order inside a stored text matter.
  std::map<std::string, std::string> storedTexts;
  // The jobs the run completed, in order, each paid by its claim: the stored gold is their salaries plus goldBeside
  // (what the run gained and spent apart from them), and each job's stored experience is its completions' sum.
  // Unset: the run is not about jobs.
  std::optional<std::vector<JobType>> completed = std::nullopt;
  // Used only when completed is set. In first-ten-minutes it is 700 gained less 640 spent, so the
  // stored gold must be the three salaries plus 60.
  int goldBeside = 0;
};

// GoogleTest finds this overload by the parameter's type and prints the script's name in its
// messages, in place of a dump of the struct's bytes.
void PrintTo(const PlayThrough& play, std::ostream* out) { *out << play.script; }

// Must stand above kPlayThroughs, which copies it while the file's globals are initialised in
// order. The rows using it depend on these amounts: shopping goes 1000, 820, 520, 220 and keeps
// all 10 gems because the hat is refused, and the first house piece leaves 850.
const std::map<std::string, int> kRichPlayer = {{"Gold", 1000}, {"Gem", 10}, {"HasSelectedAvatar", 1}};

// A new player's way to a job: the avatar choice, then the job picked on the board.
std::vector<std::string> TakesJob(const std::string& job, std::vector<std::string> after) {
  // The job event has to come before the board closes. For "Dancer" the fourth line reads "event
  // name=JobEvent type=Dancer"; the caller's own lines count only once the board is hidden again.
  std::vector<std::string> story = {"scene index=1", "screen name=SelectAvaPanel shown=false",
                                    "screen name=JobPanel shown=true", "event name=JobEvent type=" + job,
                                    "screen name=JobPanel shown=false"};
  story.insert(story.end(), after.begin(), after.end());
  return story;
}

// Gives two lines per screen, shown then hidden, so a screen has to close before the next one in
// the list opens. Screens that overlap cannot be listed this way; every-screen writes out
// CashierPanel and JobCompletePanel by hand for that reason.
std::vector<std::string> Opened(const std::vector<std::string>& screens) {
  std::vector<std::string> story;
  for (const std::string& screen : screens) {
    story.push_back("screen name=" + screen + " shown=true");
    story.push_back("screen name=" + screen + " shown=false");
  }
  return story;
}

// The parts of a story, one after another.
std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> story;
  // Repeats are kept. JobPanel is in three parts of every-screen, so the trace must show it
  // opening and closing three times.
  for (const std::vector<std::string>& part : parts) story.insert(story.end(), part.begin(), part.end());
  return story;
}

// An empty completed list differs from an unset one. The failed and timed-out job runs give an
// empty list, which makes the test demand no completion events, zero gold and zero experience in
// the four jobs; rows that leave it unset skip those checks. Rows such as dance-passed need no
// stored Gold entry, since the completed list already fixes the gold. The scripts' names must stay
// different once their dashes are removed.
const std::vector<PlayThrough> kPlayThroughs = {
    {"every-screen",
     {},
     Joined({Opened({"SelectAvaPanel", "AIInteractPanel", "SettingPanel", "LeaderBoardPanel", "JobPanel",
                     "SkinShopPanel", "InventoryShopPanel", "AnimationShopPanel", "HousePanel", "ProfilePanel",
                     "ConTactPanel", "NetworkError"}),
             {"probe name=CarControls active=true", "probe name=CarControls active=false"},
             Opened({"JobPanel", "TakeJobCashier"}),
             {"screen name=CashierPanel shown=true", "screen name=JobCompletePanel shown=true",
              "screen name=CashierPanel shown=false", "screen name=JobCompletePanel shown=false"},
             Opened({"RatingPanel", "JobPanel", "JobDancePanel"}),
             {"screen name=IdleInterPanel shown=true", "screen name=RemoveRewardPanel shown=true",
              "screen name=RemoveRewardPanel shown=false", "screen name=IdleInterPanel shown=false"},
             Opened({"TreasureChestPanel"})}),
     {{"HasSelectedAvatar", 1}, {"LeaderboardCount", 31}, {"ChestOpened", 1}},
     {}},
    {"shopping",
     kRichPlayer,
     {"event name=GoldEvent Gold=820", "analytics name=buy_shirt_dolla", "event name=GoldEvent Gold=520",
      "analytics name=buy_balo_dolla", "log level=info text=Not enough gems to purchase this hat.",
      "event name=GoldEvent Gold=220", "analytics name=buy_animation_dolla"},
     {{"Gold", 220}, {"Gem", 10}, {"shirt_type", 1}, {"Unlock_Animation_Sneak", 1}},
     {{"equipped_balos", "1"}}},
    {"first-house-piece",
     kRichPlayer,
     {"event name=BuildHomeEvent", "screen name=HousePanel shown=true", "probe name=HousePercent_House1",
      "screen name=HousePanel shown=false"},
     {{"Gold", 850}, {"BuildFloor1House1", 1}},
     {{"HOME_LAST_UNLOCK", "House1|Floor_1_Entrance|1"}}},
    {"police-runs-out",
     {},
     {"event name=JobEvent type=Police", "log level=info text=PoliceMissionManager: time is up; the mission failed",
      "probe name=MissionHolder"},
     {{"Gold", 0}},
     {},
     std::vector<JobType>{}},
    {"first-ten-minutes",
     {},
     {"scene index=0",
      "scene index=1",
      "screen name=SelectAvaPanel shown=true",
      "screen name=SelectAvaPanel shown=false",
      "event name=JobEvent type=Cashier",
      "screen name=CashierPanel shown=true",
      "event name=JobCompletionEvent jobType=Cashier",
      "screen name=CashierPanel shown=false",
      "screen name=JobCompletePanel shown=false",
      "screen name=RatingPanel shown=true",
      "screen name=RatingPanel shown=false",
      "screen name=IdleInterPanel shown=true",
      "screen name=IdleInterPanel shown=false",
      "analytics name=buy_animation_dolla",
      "screen name=IdleInterPanel shown=true",
      "screen name=IdleInterPanel shown=false",
      "event name=BuildHomeEvent hType=House1 id=1",
      "event name=JobEvent type=Dancer",
      "event name=DanceJobStartedEvent",
      "event name=JobCompletionEvent jobType=Dancer",
      "event name=JobEvent type=Police",
      "event name=JobCompletionEvent jobType=Police",
      "analytics name=buy_shirt_dolla",
      "event name=BuildHomeEvent hType=House1 id=2",
      "probe name=HousePercent_House1 text=Build: 5%",
      "event name=GemEvent Gem=15"},
     {{"HasSelectedAvatar", 1},
      {"AvatarType", 1},
      {"Gem", 15},
      {"Unlock_Animation_Lie", 1},
      {"shirt_type", 1},
      {"BuildFloor1House1", 1}},
     {{"HOME_LAST_UNLOCK", "House1|Floor_1_Entrance|2"}},
     std::vector<JobType>{JobType::Cashier, JobType::Dancer, JobType::Police},
     100 + 200 + 400 - 150 - 150 - 180 - 160},  // the idle offers' gold, less the dance, two house pieces, the shirt
    {"dance-passed",
     {},
     TakesJob("Dancer", {"event name=DanceJobStartedEvent", "event name=DanceJobEndedEvent",
                         "screen name=JobCompletePanel shown=false"}),
     {},
     {},
     std::vector<JobType>{JobType::Dancer}},
    {"dance-failed",
     {},
     TakesJob("Dancer", {"event name=DanceJobStartedEvent", "event name=DanceJobEndedEvent",
                         "pool template=Destination action=take", "probe name=MissionHolder active=true"}),
     {{"Gold", 0}},
     {},
     std::vector<JobType>{}},
    {"taxi-passed",
     {},
     TakesJob("Driver", {"pool template=EffectDestination action=take", "event name=JobCompletionEvent jobType=Driver",
                         "screen name=JobCompletePanel shown=false"}),
     {},
     {},
     std::vector<JobType>{JobType::Driver}},
    {"taxi-failed",
     {},
     TakesJob("Driver", {"pool template=BotCustomer action=return", "pool template=BotCustomer action=take",
                         "probe name=MissionHolder active=true"}),
     {{"Gold", 0}},
     {},
     std::vector<JobType>{}},
    {"police-passed",
     {},
     TakesJob("Police", {"event name=JobCompletionEvent jobType=Police", "screen name=JobCompletePanel shown=false"}),
     {},
     {},
     std::vector<JobType>{JobType::Police}},
    {"cashier-passed",
     {},
     TakesJob("Cashier", {"screen name=CashierPanel shown=true", "event name=JobCompletionEvent jobType=Cashier",
                          "screen name=CashierPanel shown=false", "screen name=JobCompletePanel shown=false"}),
     {},
     {},
     std::vector<JobType>{JobType::Cashier}},
    {"cashier-failed",
     {},
     TakesJob("Cashier",
              {"screen name=CashierPanel shown=true", "probe name=TxtClientCount", "log text=CanxelJobCashier",
               "screen name=CashierPanel shown=false", "screen name=JobPanel shown=true",
               "event name=JobEvent type=None", "event name=JobEvent type=Cashier", "log text=START MISSION"}),
     {{"Gold", 0}},
     {},
     std::vector<JobType>{}},
};

// "KIND FIELD=VALUE ..." with a value running to the end of the line when it has spaces (a log line's text).
TraceMatch Line(const std::string& text) {
  // Splits at white space, then glues a word without '=' to the word before it. "log level=info
  // text=Not enough gems" gives "log", "level=info" and "text=Not enough gems". The leading kind
  // has no '=' either, but stays whole because the list is still empty. A run of spaces becomes
  // one space, and a word holding '=' starts a new field even inside a text.
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) {
    if (!words.empty() && word.find('=') == std::string::npos) words.back() += " " + word;
    else words.push_back(word);
  }
  std::string problem;
  // Story lines have to be well formed, since the parse result is used directly and the problem
  // text is not passed on.
  return *TraceMatch::Parse(words, problem);
}

// The base class supplies the seeding, the paths, the error output and the store; the parameter
// supplies the row to play.
class PlayThroughTest : public enginetest::TownRun, public ::testing::WithParamInterface<PlayThrough> {
 protected:
  // Hides the base class's Run, so the call inside must name TownRun. The seed is fixed so that
  // the story does not hang on a fresh random seed each time, and the trace goes to the same path
  // the test reads afterwards.
  int Run(const std::string& script) {
    return TownRun::Run("--headless --fast --seed 1 --script " + std::string(TOWN_SOURCE_DIR) + "/content/scripts/" +
                            script + ".txt --trace " + Path("trace.jsonl"),
                        "", 300);
  }
};

// The order matters: the store is seeded before the run starts, and trace and store are read after
// it. A run with a non-zero exit code ends the test at once, as its trace and save would prove
// nothing.
TEST_P(PlayThroughTest, TheScriptPlaysToItsEndAndLeavesItsStoryAndItsSave) {
  const PlayThrough& play = GetParam();
  Seed(play.startsWith);
  ASSERT_EQ(Run(play.script), 0) << Stderr();
  std::vector<std::string> problems;
  const std::vector<nlohmann::json> trace = SoakCheck::ReadTrace(Path("trace.jsonl"), problems);
  // Index of the story line waited for. A record moves it on by one at most, so two equal lines
  // need two records. Taking the earliest match loses nothing: if the lines occur in order at all,
  // this walk finds them. When it stops short, next points at the first line not found, which the
  // failure message prints.
  std::size_t next = 0;
  for (const nlohmann::json& record : trace)
    if (next < play.story.size() && Line(play.story[next]).Matches(nlohmann::ordered_json(record))) ++next;
  EXPECT_EQ(next, play.story.size()) << "not seen in order from: "
                                     << (next < play.story.size() ? play.story[next] : "");
  // Records without a level, such as events and probes, fall back to "" and pass; a single error
  // logged anywhere in the run fails the test.
  for (const nlohmann::json& record : trace) EXPECT_NE(record.value("level", ""), "error") << record.dump();
  engine::SqliteSettingsStore store = Store();
  // The default of -1 keeps a missing key from passing as a stored 0.
  for (const auto& [key, value] : play.storedInts) EXPECT_EQ(store.GetInt(key, -1), value) << key;
  for (const auto& [key, value] : play.storedTexts) EXPECT_EQ(store.GetString(key), value) << key;
  // Tests whether a list was given, not whether it is empty: a failed job's empty list goes on to
  // the checks below.
  if (!play.completed) return;
  std::vector<JobType> completed;
  int salaries = 0;
  std::map<JobType, int> experience;
  // Adds up what the completion events announced, to compare with what the store was really given.
  // Two completions of one job add to the same experience entry.
  for (const nlohmann::json& record : trace) {
    if (record["kind"] != "event" || record["name"] != "JobCompletionEvent") continue;
    // A job name that does not parse becomes None, which then shows up as a difference in the list
    // of completed jobs.
    completed.push_back(EnumTraits<JobType>::Parse(record["jobType"].get<std::string>()).value_or(JobType::None));
    salaries += record["salary"].get<int>();
    experience[completed.back()] += record["experience"].get<int>();
  }
  EXPECT_EQ(completed, *play.completed);
  // A salary paid twice, or never, makes the two sides differ. With no completions both terms are
  // 0, so the store must hold exactly 0 gold.
  EXPECT_EQ(store.GetInt("Gold", -1), salaries + play.goldBeside) << "each salary paid once, by its claim";
  const std::map<JobType, JobProgressData> progress = JobProgressText::Read(store.GetString("job_progress"));
  // Goes through four jobs, not just the completed ones. For a job not played, experience[job]
  // creates a 0 and a missing stored entry counts as 0, so experience credited to the wrong job is
  // caught.
  for (const JobType job : {JobType::Police, JobType::Driver, JobType::Cashier, JobType::Dancer}) {
    const auto stored = progress.find(job);
    EXPECT_EQ(stored == progress.end() ? 0 : stored->second.Experience, experience[job]) << EnumName(job);
  }
}

// GoogleTest allows only letters, digits and underscores in these names, so "first-ten-minutes"
// becomes "firsttenminutes".
INSTANTIATE_TEST_SUITE_P(Scripts, PlayThroughTest, ::testing::ValuesIn(kPlayThroughs), [](const auto& info) {
  std::string name = info.param.script;
  std::erase(name, '-');
  return name;
});

}  // namespace
