/*
 * Runs the built game as a separate process, headless and on a fast clock, and judges it from
 * outside: by its exit code, its standard error, its trace of JSON lines and the SQLite settings
 * it leaves. The usual path is to write a script of timed commands, run it, fold the trace into a
 * short list and compare that, then open the store once the process is gone. The data folder lives
 * on between the runs of one test, so a second run is the same player's next start unless the
 * folder is removed. The tests that kill or stop the game read its trace through a pipe instead.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Data/DateTimeText.h"
#include "Scripts/Data/Enums/DanceStage.h"
#include "Scripts/Data/JobProgressText.h"
#include "engine/render/Base64.h"
#include "engine/render/PngCodec.h"
#include "engine/store/SqliteSettingsStore.h"
#include "support/TownRun.h"

namespace {

namespace fs = std::filesystem;

using enginetest::kChooseAvatar;

class TownRunTest : public enginetest::TownRun {};

TEST_F(TownRunTest, AFastHeadlessRunLoadsTheTwoScenesAndQuits) {
  // The exit code is asserted, not just expected: a run that failed may have left a partial trace
  // or none, and the checks below would then mislead.
  ASSERT_EQ(Run("--headless --fast --seconds 30 --seed 1 --trace " + Path("trace.jsonl")), 0) << Stderr();
  std::vector<int> scenes;
  for (const auto& record : Trace()) {
    // The loops of the other tests read these three fields without looking for them first, so this
    // is where their presence is proved.
    ASSERT_TRUE(record.contains("frame") && record.contains("time") && record.contains("kind"));
    if (record["kind"] == "scene") scenes.push_back(record["index"].get<int>());
  }
  // Compared as a list, so a scene loaded twice or in the wrong order fails as well. Index 1 is
  // the town, the scene that the scripts below wait for.
  EXPECT_EQ(scenes, (std::vector<int>{0, 1}));
}

TEST_F(TownRunTest, AScriptedQuitEndsARunThatHasNoTimeLimit) {
  // No --seconds is given, so the quit on the last line is what ends the run. The four commands
  // before it show that a pause and a lost focus do not keep the script from going on.
  Write("script.txt", "0.5 pause\n0.6 resume\n0.7 focus lost\n0.8 focus regained\n1 quit\n");
  EXPECT_EQ(Run("--headless --fast --script " + Path("script.txt")), 0) << Stderr();
}

TEST_F(TownRunTest, TheShippedScriptWaitsForTheTownThenProbesItAndQuits) {
  const std::string script = std::string(TOWN_SOURCE_DIR) + "/content/scripts/follow-the-start.txt";
  ASSERT_EQ(Run("--headless --fast --seed 1 --script " + script + " --trace " + Path("trace.jsonl")), 0) << Stderr();
  // A negative time stands for a town that was not seen; the assertion after the loop stops the
  // test before that value is used in the comparison.
  double townLoaded = -1;
  std::vector<nlohmann::json> probes;
  for (const auto& record : Trace()) {
    // The kind is compared first because other records have no index, and reading a missing key
    // from a const JSON object is undefined in this library. The same order of tests is kept in
    // the loops below.
    if (record["kind"] == "scene" && record["index"] == 1) townLoaded = record["time"].get<double>();
    if (record["kind"] == "probe") probes.push_back(record);
  }
  ASSERT_GE(townLoaded, 0.0);
  ASSERT_EQ(probes.size(), 1u);
  EXPECT_EQ(probes[0]["name"], "GameManager");
  EXPECT_EQ(probes[0]["active"], true);
  EXPECT_EQ(probes[0]["position"].size(), 3u);
  // The probe is due half a second after the wait is answered. The tenth above that leaves room
  // for the frames, while a probe counted from another moment of the run would fall outside.
  EXPECT_GE(probes[0]["time"].get<double>(), townLoaded + 0.5);
  EXPECT_LT(probes[0]["time"].get<double>(), townLoaded + 0.6);
  // Without a trace file the wait still sees the trace.
  EXPECT_EQ(Run("--headless --fast --seed 1 --script " + script), 0) << Stderr();
}

// The board's screens, the job events, the probes and, once the board has opened, the warnings, one line each.
std::vector<std::string> BoardStory(const std::vector<nlohmann::json>& trace) {
  // Folds the trace into lines that can be compared as one list, so that the order across
  // different kinds of record is checked along with their content.
  std::vector<std::string> story;
  bool opened = false;
  for (const auto& record : trace) {
    const std::string kind = record["kind"];
    if (kind == "screen" && (record["name"] == "JobPanel" || record["name"] == "Bottom")) {
      // Set by the first of the two screens to be shown and not reset after that, so warnings from
      // loading are left out and later ones kept. A screen traced as hidden, as JobPanel is at the
      // start, does not set it.
      opened = opened || record["shown"].get<bool>();
      story.push_back("screen " + record["name"].get<std::string>() +
                      (record["shown"].get<bool>() ? " shown" : " hidden"));
    } else if (kind == "event" && record["name"] == "JobEvent")
      story.push_back("event JobEvent " + record["type"].get<std::string>());
    else if (kind == "probe")
      story.push_back("probe " + record["name"].get<std::string>() + (record["active"].get<bool>() ? " on" : " off"));
    else if (kind == "log" && record["level"] != "info" && opened)
      story.push_back(record["level"].get<std::string>() + " " + record["text"].get<std::string>());
  }
  return story;
}

TEST_F(TownRunTest, AScriptOpensTheBoardPicksAJobEndsItAndClosesTheBoard) {
  // A plain number is a time in the run; one with + counts from the step before, and after a wait
  // from the moment it was answered. The waits keep the taps from landing before the board is up.
  // Tapping the same row a second time is what ends the job, which the event with type None
  // reports.
  Write("script.txt", std::string(kChooseAvatar) +
                          "2 tap BtnJobs\n"
                          "+0 wait screen name=JobPanel shown=true within 5\n"
                          "+0.5 tap JobItem_Police\n"
                          "+0 wait event name=JobEvent type=Police within 5\n"
                          "+0.1 probe Border_Police\n"
                          "+0 probe GuideLine\n"
                          "+0 probe MissionHolder\n"
                          "+0.1 tap JobItem_Police\n"
                          "+0 wait event name=JobEvent type=None within 5\n"
                          "+0.1 probe Border_Police\n"
                          "+0.1 tap BtnCloseJobPanel\n"
                          "+0 wait screen name=JobPanel shown=false within 5\n"
                          "+0.5 quit\n");
  ASSERT_EQ(Run("--headless --fast --seed 1 --script " + Path("script.txt") + " --trace " + Path("trace.jsonl")), 0)
      << Stderr();
  // The whole story is compared, so a warning or a screen change that is not listed fails the
  // test. The warning about JobType None belongs to the expected course: ending the job raises
  // that event.
  EXPECT_EQ(BoardStory(Trace()), (std::vector<std::string>{
                                     "screen JobPanel hidden",
                                     "screen JobPanel shown",
                                     "screen Bottom hidden",
                                     "event JobEvent Police",
                                     "probe Border_Police on",
                                     "probe GuideLine on",  // the police mission leads it to its place
                                     "probe MissionHolder on",
                                     "event JobEvent None",
                                     "warning Unhandled JobType: None",
                                     "probe Border_Police off",
                                     "screen JobPanel hidden",
                                     "screen Bottom shown",
                                 }));
}

void ExpectNear(const nlohmann::json& point, const nlohmann::json& expected, const std::string& what) {
  // The size is asserted so that a probe without three coordinates is not indexed. Inside this
  // helper an assertion leaves only the helper, and the calling test goes on.
  ASSERT_EQ(point.size(), 3u) << what;
  for (std::size_t axis = 0; axis < 3; ++axis)
    EXPECT_NEAR(point[axis].get<double>(), expected[axis].get<double>(), 0.01) << what << " axis " << axis;
}

// The avatar's guide line runs from just above its feet to just above the pad of the stage the dance job's first
// mission names, and goes once the job is over, however it ends.
TEST_F(TownRunTest, TheDancersGuideLineRunsFromTheAvatarToTheStageUntilTheJobEnds) {
  struct Case {
    const char* name;
    // Script steps that end the job, placed between the first and the second probe of the guide
    // line.
    std::string ending;
  };
  const std::vector<Case> cases = {
      {"PickingTheRowAgain", "+0.1 tap JobItem_Dancer\n+0 wait event name=JobEvent type=None within 5\n"},
      {"TakingAnotherJob", "+0.1 tap JobItem_Driver\n+0 wait event name=JobEvent type=Driver within 5\n"},
      // within the longest mission's time
      {"TheTravelTimeRunningOut", "+0.1 tap BtnCloseJobPanel\n+0 wait event name=DanceJobEndedEvent within 170\n"},
  };
  // The stage is chosen during the run, after the script has been written, so the script probes
  // all the stages and the test picks the right one afterwards by the place read from the trace.
  std::string everyStage;
  for (const auto& entry : EnumTraits<DanceStage>::Entries())
    everyStage += "+0 probe DanceStage" + std::string(entry.name) + "\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the second case would start with the avatar already chosen, and the opening
    // steps of the script, which choose one, would not fit.
    fs::remove_all(Path("data"));  // each run a new player's
    Write("script.txt", std::string(kChooseAvatar) +
                            "2 tap BtnJobs\n"
                            "+0 wait screen name=JobPanel shown=true within 5\n"
                            "+0.5 tap JobItem_Dancer\n"
                            "+0 wait event name=JobEvent type=Dancer within 5\n"
                            "+0.1 probe GuideLine\n"
                            "+0 probe Player\n" +
                            everyStage + c.ending + "+0.1 probe GuideLine\n+0.5 quit\n");
    ASSERT_EQ(Run("--headless --fast --seed 1 --script " + Path("script.txt") + " --trace " + Path("trace.jsonl")), 0)
        << Stderr();
    const std::vector<nlohmann::json> trace = Trace();
    const std::vector<nlohmann::json> line = Probes(trace, "GuideLine");
    const std::vector<nlohmann::json> avatar = Probes(trace, "Player");
    const std::vector<nlohmann::json> stage = Probes(trace, "DanceStage" + MissionPlace(trace, "DancerMissionManager"));
    // The script probes the guide line twice, before and after the ending, so index 0 is the line
    // in use and index 1 the line once the job is over. The avatar and the chosen stage are probed
    // once each.
    ASSERT_EQ(line.size(), 2u);
    ASSERT_EQ(avatar.size(), 1u);
    ASSERT_EQ(stage.size(), 1u);
    EXPECT_EQ(line[0]["active"], true);
    ASSERT_EQ(line[0]["line"].size(), 2u);
    const nlohmann::json feet = avatar[0]["position"];
    const nlohmann::json pad = stage[0]["position"];
    // Both ends are lifted 0.05 above the point they mark: with the feet at height 0 the line
    // starts at 0.05. The helper allows 0.01, so a line lying on the ground itself would fail.
    ExpectNear(line[0]["line"][0], {feet[0], feet[1].get<double>() + 0.05, feet[2]}, "start");
    ExpectNear(line[0]["line"][1], {pad[0], pad[1].get<double>() + 0.05, pad[2]}, "end");
    EXPECT_EQ(line[1]["active"], false);
  }
}

TEST_F(TownRunTest, ADragAcrossTheTownTurnsTheCameraAndATapDoesNot) {
  // Three probes of the rig: before anything, after a tap on an object, and after a drag. The drag
  // goes 300 to the right and from 500 to 400 in height, which counts as downward because y grows
  // towards the top of the screen.
  Write("drag.txt",
        "0 wait scene index=1 within 10\n+0.1 tap BtnConfirmAvatar\n+0.5 probe CameraRig\n+0 tap-object Office4\n+0.5 "
        "probe CameraRig\n"
        "+0 drag 1200 500 1500 400 0.5\n+1 probe CameraRig\n+0 quit\n");
  ASSERT_EQ(Run("--headless --fast --seed 1 --script " + Path("drag.txt") + " --trace " + Path("trace.jsonl")), 0)
      << Stderr();
  std::vector<nlohmann::json> rig;
  for (const auto& record : Trace())
    if (record["kind"] == "probe") rig.push_back(record);
  ASSERT_EQ(rig.size(), 3u);
  // A probe leaves the rotation out when the object is not turned, so a missing field is the check
  // for no turn. Where it is present, index 0 is the pitch and index 1 the yaw.
  EXPECT_FALSE(rig[0].contains("rotation")) << "the rig starts facing along the spawn";
  EXPECT_FALSE(rig[1].contains("rotation")) << "a tap turns nothing";
  ASSERT_TRUE(rig[2].contains("rotation"));
  const double yaw = rig[2]["rotation"][1].get<double>();
  const double pitch = rig[2]["rotation"][0].get<double>();
  EXPECT_GT(yaw, 5.0) << "dragged right, the view turns right";
  EXPECT_LT(yaw, 180.0);
  EXPECT_GT(pitch, 1.0) << "dragged down, the view looks down";
  // Compared exactly, without a tolerance: the avatar has not walked, so turning must leave the
  // rig's own position as it was.
  EXPECT_EQ(rig[2]["position"], rig[0]["position"]) << "it turns about the point it follows";
}

TEST_F(TownRunTest, TheCameraFollowsTheWalkingAvatar) {
  // The stick is held ahead for two seconds and let go, and the last two probes come half a second
  // later, which gives the rig time to settle. They are taken with no time between them, so the
  // rig and the look-at point can be compared with each other.
  Write("walk.txt",
        "0 wait scene index=1 within 10\n+0.1 tap BtnConfirmAvatar\n+0.5 probe CameraRig\n+0 joystick 0 1\n+2 joystick "
        "0 0\n+0.5 probe CameraRig\n"
        "+0 probe PointLookAt\n+0 quit\n");
  ASSERT_EQ(Run("--headless --fast --seed 1 --script " + Path("walk.txt") + " --trace " + Path("trace.jsonl")), 0)
      << Stderr();
  std::vector<nlohmann::json> probes;
  for (const auto& record : Trace())
    if (record["kind"] == "probe") probes.push_back(record);
  ASSERT_EQ(probes.size(), 3u);
  // Takes the probe by its place in the script and the axis as 0 to 2 for x, y and z; at(1, 2) is
  // the rig's z after the walk.
  const auto at = [&](std::size_t probe, int axis) { return probes[probe]["position"][axis].get<double>(); };
  EXPECT_GT(at(1, 2) - at(0, 2), 2.0) << "the avatar walked ahead and the rig came with it";
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(at(1, axis), at(2, axis), 0.05) << "at the avatar's look-at point";
}

TEST_F(TownRunTest, AWaitThatIsNeverAnsweredExitsTwoNamingTheLine) {
  // Nothing in this run is expected to trace the line asked for, so the wait runs out after its
  // two seconds. Lines are counted from 1, and the message repeats both what was waited for and
  // the script line itself.
  Write("wait.txt", "0.5 pause\n+0 resume\n1 wait review step=launch within 2\n");
  EXPECT_EQ(Run("--headless --fast --script " + Path("wait.txt")), 2);
  EXPECT_NE(Stderr().find("script line 3: waited 2 s for a trace line 'review "
                          "step=launch': 1 wait review step=launch "
                          "within 2"),
            std::string::npos)
      << Stderr();
}

// Where a marker of the shipped town stands.
nlohmann::json TownMarker(const std::string& name) {
  // Read from the same content the game ships with, so a marker moved in the town moves the
  // expectation too.
  std::ifstream in(std::string(TOWN_SOURCE_DIR) + "/content/town.json");
  const nlohmann::json town = nlohmann::json::parse(in);
  for (const auto& marker : town["markers"])
    if (marker["name"] == name) return marker["position"];
  // JSON null marks a name that is not in the town. Indexing it as a position would be wrong, so a
  // caller who is not certain of the name checks for null first.
  return nullptr;
}

// Distance over the ground: x and z count and the height is left out. From (0, 0, 0) to (3, 9, 4)
// it is 5.
double Across(const nlohmann::json& a, const nlohmann::json& b) {
  return std::hypot(a[0].get<double>() - b[0].get<double>(), a[2].get<double>() - b[2].get<double>());
}

TEST_F(TownRunTest, TheExampleScriptWalksWithTheStickThenRoundTheCounterToTheCashierStand) {
  const std::string script = std::string(TOWN_SOURCE_DIR) + "/content/scripts/example.txt";
  ASSERT_EQ(Run("--headless --fast --seed 1 --script " + script + " --trace " + Path("trace.jsonl")), 0) << Stderr();
  const nlohmann::json stand = TownMarker("PointPlayerStandingCashier");
  ASSERT_FALSE(stand.is_null());
  // The three probed positions in script order: before the stick is held, after it, and after the
  // walk to the stand.
  std::vector<nlohmann::json> at;
  for (const auto& record : Trace())
    if (record["kind"] == "probe") at.push_back(record["position"]);
  ASSERT_EQ(at.size(), 3u);
  EXPECT_GT(Across(at[0], at[1]), 5.0) << "two seconds of the stick held ahead";
  // Shows that the last leg had real distance to cover; without it, an avatar that already stood
  // near the stand would satisfy the next check.
  EXPECT_GT(Across(at[1], stand), 15.0);
  EXPECT_LE(Across(at[2], stand), 0.7) << "arrived, and stood there once the finger let go";
}

TEST_F(TownRunTest, AWalkThatDoesNotArriveInTimeExitsTwoNamingTheLine) {
  // One second is meant to be too short for the way from the spawn. The walk then has to end the
  // run with code 2, as a wait that is not answered does, and not let the script go on from the
  // wrong place.
  Write("walk.txt", "0 wait scene index=1 within 10\n+1 walk-to PointPlayerStandingCashier within 1\n");
  EXPECT_EQ(Run("--headless --fast --seed 1 --script " + Path("walk.txt")), 2);
  EXPECT_NE(Stderr().find("script line 2: did not reach 'PointPlayerStandingCashier' within 1 s: +1 walk-to "
                          "PointPlayerStandingCashier within 1"),
            std::string::npos)
      << Stderr();
}

TEST_F(TownRunTest, BadInputExitsWithTwoAndSaysWhy) {
  EXPECT_EQ(Run("--headless --bogus"), 2);
  EXPECT_NE(Stderr().find("unknown option '--bogus'"), std::string::npos);
  Write("bad.txt", "0 pause\n1 dance\n");
  // The time limit ends the run should the script be accepted after all, so that mistake would
  // show as a wrong exit code and not as a game left running.
  EXPECT_EQ(Run("--headless --fast --seconds 2 --script " + Path("bad.txt")), 2);
  EXPECT_NE(Stderr().find("script line 2: unknown command 'dance'"), std::string::npos) << Stderr();
}

TEST_F(TownRunTest, TappingAMissingWidgetExitsTwoNamingTheLine) {
  Write("tap.txt", "# start-up\n0.5 key down w\n1 tap NoSuchButton\n");
  EXPECT_EQ(Run("--headless --fast --seconds 3 --script " + Path("tap.txt")), 2);
  EXPECT_NE(Stderr().find("script line 3: no active, visible widget named 'NoSuchButton': 1 tap NoSuchButton"),
            std::string::npos)
      << Stderr();
}

TEST_F(TownRunTest, ABadScreenSizeIsRefusedAndAGoodOneRuns) {
  EXPECT_EQ(Run("--headless --fast --seconds 1 --screen 0x0"), 2);
  EXPECT_NE(Stderr().find("--screen needs WIDTHxHEIGHT"), std::string::npos) << Stderr();
  Write("touch.txt", "0.5 touch down 1 10 10\n1 touch up 1\n");
  // The touch goes down and up under the same finger number, 1, at a point inside the screen size
  // given. The run must end normally, so a script using touches is taken together with a size of
  // its own.
  EXPECT_EQ(Run("--headless --fast --seconds 2 --screen 1280x720 --script " + Path("touch.txt")), 0) << Stderr();
}

struct BadFilesCase {
  const char* name;
  std::string args;  // DIR stands for the test's folder
  // Part of the text looked for on standard error, with DIR replaced in the same way. Where a case
  // names a file by a second path, only the end of the message is given.
  std::string said;
};

// One file in two roles, or a folder where a file belongs: refused before any file is opened,
// so the save and the script are left byte for byte as they were.
TEST_F(TownRunTest, FilesInTheWrongRoleAreRefusedAndLeftAlone) {
  // A short ordinary run makes the save, so that the cases below have a real store to point at and
  // its bytes can be compared.
  ASSERT_EQ(Run("--headless --fast --seconds 1"), 0) << Stderr();
  Write("script.txt", "1 quit\n");
  fs::create_directories(Path("folder"));
  // A link gives the script a second name. A comparison of the path texts would miss it, as it
  // would miss the case that goes through data/../data.
  fs::create_symlink(Path("script.txt"), Path("link.txt"));
  const std::string save = Read("data/settings.db");
  ASSERT_FALSE(save.empty());
  const std::vector<BadFilesCase> cases = {
      {"TraceOnTheSave", "--trace DIR/data/settings.db", "DIR/data/settings.db is also the settings store"},
      {"TraceOnTheSaveByAnotherName", "--trace DIR/data/../data/settings.db", "is also the settings store"},
      {"TraceOnTheRecords", "--trace DIR/data/analytics.jsonl", "is also the analytics records"},
      {"TraceOnTheScript", "--script DIR/script.txt --trace DIR/script.txt", "--trace DIR/script.txt is also --script"},
      {"TraceOnALinkToTheScript", "--script DIR/script.txt --trace DIR/link.txt", "is also --script"},
      {"ScriptIsTheSave", "--script DIR/data/settings.db", "is also the settings store"},
      {"ScriptIsAFolder", "--script DIR/folder", "--script DIR/folder is a folder, not a file"},
      {"TraceIsAFolder", "--trace DIR/folder", "--trace DIR/folder is a folder, not a file"},
  };
  for (const BadFilesCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run("--headless --fast --seconds 1 " + InFolder(c.args)), 2);
    EXPECT_NE(Stderr().find(InFolder(c.said)), std::string::npos) << Stderr();
    // Checked after each case and not just at the end, so the case that damaged a file is the one
    // named in the failure.
    EXPECT_EQ(Read("data/settings.db"), save);
    EXPECT_EQ(Read("script.txt"), "1 quit\n");
  }
}

TEST_F(TownRunTest, ABadScriptLeavesADamagedSaveWhereItIs) {
  fs::create_directories(Path("data"));
  // Two things are wrong at once here, the save and the script. The script must be refused before
  // anything is done about the save.
  Write("data/settings.db", "not a database");
  Write("bad.txt", "1 dance\n");
  EXPECT_EQ(Run("--headless --fast --seconds 2 --script " + Path("bad.txt")), 2);
  EXPECT_EQ(Read("data/settings.db"), "not a database");
  // A single entry in the folder means that the damaged file was not copied or renamed and that no
  // new store was put beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(Path("data")), fs::directory_iterator()), 1) << "nothing moved aside";
}

TEST_F(TownRunTest, ATraceThatCannotBeWrittenIsAnErrorOnStandardError) {
  struct Case {
    const char* name;
    std::string trace;
  };
  // The two cases fail at different moments. The missing folder makes the open itself fail, while
  // /dev/full can be opened and then refuses what is written to it, so that error appears only
  // once trace data goes out. Both end with code 1, where bad input ends with 2.
  for (const Case& c : {Case{"AtOpen", Path("no-such-folder/trace.jsonl")}, Case{"MidRun", "/dev/full"}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run("--headless --fast --seconds 1 --trace " + c.trace), 1);
    EXPECT_NE(Stderr().find("cannot write the trace " + c.trace), std::string::npos) << Stderr();
  }
}

// Starts the game with its trace on a pipe, sends signal once the trace shows the town loaded,
// and reads on to the end: what the game wrote after the signal, and how it ended.
struct Signalled {
  // The records read after the one that set off the signal; that record itself is not among them.
  // Lines already waiting in the pipe when the signal was sent are counted here too.
  std::vector<nlohmann::json> after;
  // The raw status from waitpid, to be taken apart with WIFEXITED or WIFSIGNALED; it is not an
  // exit code as it stands.
  int status = 0;
};
constexpr const char* kLongerThanAnyTestRun = "100000";  // game seconds; a fast run takes about a minute
// The same with the run's own options (its trace goes to the pipe) and the trace line to send the signal on.
Signalled SignalARunningTown(std::vector<std::string> args, const std::string& stderrFile, int signal,
                             const std::function<bool(const nlohmann::json&)>& sendOn) {
  int pipeEnds[2];
  // Without a pipe there is no run, and the empty result has no records and status 0. The callers'
  // assertions on records after the signal, or on an end by signal, then fail.
  if (::pipe(pipeEnds) != 0) return {};
  // execv wants the program's name as the first argument, so it goes in front of the run's
  // options. The trace is sent to /dev/stdout, which the child connects to the pipe before it
  // starts the game.
  args.insert(args.begin(), TOWN_BINARY);
  args.insert(args.end(), {"--trace", "/dev/stdout"});
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::close(pipeEnds[0]);
    // The child leaves with _Exit, not exit: it is a copy of the test process and must not run
    // that process's exit handlers or flush its buffered output a second time. The codes 126 and
    // 127 tell a failed redirection from a failed start.
    if (!std::freopen(stderrFile.c_str(), "w", stderr)) std::_Exit(126);
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which must therefore stay unchanged until execv
    // has been called.
    for (std::string& arg : args) argv.push_back(arg.data());
    // execv finds the end of the list by this null pointer.
    argv.push_back(nullptr);
    ::execv(TOWN_BINARY, argv.data());
    std::_Exit(127);
  }
  ::close(pipeEnds[1]);
  Signalled run;
  std::FILE* in = ::fdopen(pipeEnds[0], "r");
  std::string line;
  bool sent = false;
  // Reads until end of file, which comes once no process holds the write end open. That is why the
  // parent closed its own copy above; with it still open, this loop would not end after the game
  // had gone.
  for (int c; (c = std::fgetc(in)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    // Only a line that has its newline is parsed. A game killed in the middle of a write leaves a
    // fragment, which stays in line and is dropped.
    const nlohmann::json record = nlohmann::json::parse(line);
    line.clear();
    // Stands before the sending, so that the record which sets off the signal is not counted as
    // coming after it.
    if (sent) run.after.push_back(record);
    // The condition sees each record in turn until the signal is out and is not asked again after
    // that, so a caller may keep state in it. If kill fails, sent stays false and a later match
    // tries again.
    if (!sent && sendOn(record)) sent = ::kill(child, signal) == 0;
  }
  // The pipe is read to its end before the child is waited for: a game blocked on a full pipe
  // could not finish, and the wait would not return.
  std::fclose(in);
  ::waitpid(child, &run.status, 0);
  return run;
}

// Signalled once the trace shows the town loaded.
Signalled SignalARunningTown(const std::string& data, const std::string& stderrFile, int signal) {
  // Gives the run a time limit it is not meant to reach, so that the signal is what ends it.
  return SignalARunningTown(
      {"--headless", "--fast", "--seconds", kLongerThanAnyTestRun, "--data", data}, stderrFile, signal,
      [](const nlohmann::json& record) { return record["kind"] == "scene" && record["index"] == 1; });
}

TEST_F(TownRunTest, AClosedTerminalSavesAndQuitsLikeATermination) {
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    // A fresh save each time: a save writes only what changed since the last one.
    const Signalled run = SignalARunningTown(Path("data-" + std::to_string(signal)), Path("stderr.txt"), signal);
    // A handled signal ends in an ordinary exit. If the game left the signal to its default
    // action, the status would say it was killed, and the exit code below would mean nothing.
    ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << WTERMSIG(run.status);
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << Stderr();
    ASSERT_FALSE(run.after.empty());
    // The last record's time lies below the limit of 100,000 s, which proves that the run stopped
    // for the signal and did not merely reach its end.
    EXPECT_LT(run.after.back()["time"].get<double>(), std::stod(kLongerThanAnyTestRun)) << "stopped by the time limit";
    EXPECT_EQ(run.after.back()["kind"], "store") << "the last thing a run does is save";
  }
}

// The key comes from the environment only, and is written nowhere.
TEST_F(TownRunTest, WithAServiceKeyTheBannerShowsAtStartAndAnAppOpenAdvertOnReturnWithoutOneNone) {
  // The pause of a tenth of a second stands for leaving the game and coming back to it. The same
  // script serves both runs, which differ only in the environment.
  Write("return.txt", "5 pause\n5.1 resume\n");
  const std::string run =
      "--headless --fast --seconds 8 --seed 1 --script " + Path("return.txt") + " --trace " + Path("trace.jsonl");
  // Reads the trace file afresh on each call, so it tells about the latest run and has to be
  // called before the next one replaces the file.
  const auto adverts = [this] {
    std::vector<std::string> shown;
    for (const auto& record : Trace())
      if (record["kind"] == "ad") shown.push_back(record["format"].get<std::string>());
    return shown;
  };
  // An unmistakable text, so that finding it in the trace, on standard error or in a file of the
  // data folder can only mean that the key was written out.
  const std::string key = "e2e-key-never-written";
  // The second argument goes in front of the command as its environment, which is why it ends in a
  // space.
  ASSERT_EQ(Run(run, "TOWN_AD_SDK_KEY=" + key + " "), 0) << Stderr();
  EXPECT_EQ(adverts(), (std::vector<std::string>{"banner", "app_open"}));
  EXPECT_EQ(Read("trace.jsonl").find(key), std::string::npos);
  EXPECT_EQ(Stderr().find(key), std::string::npos);
  for (const auto& entry : fs::directory_iterator(Path("data")))
    EXPECT_EQ(Read("data/" + entry.path().filename().string()).find(key), std::string::npos) << entry.path();

  // The second run must be a new player's as the first was, so that the key is the one difference
  // between them.
  fs::remove_all(Path("data"));
  // The variable is removed and not merely left unset, since the shell that runs the tests may
  // have one of its own.
  ASSERT_EQ(Run(run, "env -u TOWN_AD_SDK_KEY "), 0) << Stderr();
  EXPECT_TRUE(adverts().empty());
  int warned = 0;
  for (const auto& record : Trace())
    warned +=
        record["kind"] == "log" && record["level"] == "warning" &&
        record["text"] == "ApplovinModule: no SDK key in the advert configuration or TOWN_AD_SDK_KEY; adverts are off";
  // Exactly one: the missing key must be reported, and not again when the game resumes.
  EXPECT_EQ(warned, 1);
}

// The probes of one run, by the objects' names, in order.
std::vector<std::string> ProbedTexts(const std::vector<nlohmann::json>& trace, const std::string& name) {
  std::vector<std::string> texts;
  for (const auto& record : trace)
    if (record["kind"] == "probe" && record["name"] == name) texts.push_back(record["text"].get<std::string>());
  return texts;
}

TEST_F(TownRunTest, ANewPlayersClockStartsAtNineAndTheNextStartAddsTheTimeAway) {
  Write("clock.txt", "0 wait scene index=1\n+0.5 probe TimeText\n");
  const std::string run =
      "--headless --fast --seed 1 --script " + Path("clock.txt") + " --trace " + Path("trace.jsonl");
  // One real second is one game minute. The probe half a second after loading still reads 09:00,
  // and by the end of the 60 s the clock stands at about 10:00, which is stored as about 60
  // minutes.
  ASSERT_EQ(Run(run + " --seconds 60"), 0) << Stderr();
  EXPECT_EQ(ProbedTexts(Trace(), "TimeText"), std::vector<std::string>{"09:00"});
  {
    // Closed at 10:00 one real hour ago.
    engine::SqliteSettingsStore store(Path("data/settings.db"));
    EXPECT_NEAR(store.GetFloat("GameMinutes"), 60.0f, 1.0f);
    const auto lastPlayed = DateTimeText::Parse(store.GetString("LastPlayedTime"));
    ASSERT_TRUE(lastPlayed) << store.GetString("LastPlayedTime");
    // An hour away is 3,600 real seconds, so 3,600 game minutes or 60 game hours. From 10:00 that
    // is two days and twelve hours on, which the clock shows as 22:00.
    store.SetString("LastPlayedTime", DateTimeText::Format(*lastPlayed - std::chrono::hours{1}, {}));
    // Sets the minutes to exactly 60, as the run may have stored a little more or less, so the
    // time expected at the next start can be worked out.
    store.SetFloat("GameMinutes", 60.0f);
    ASSERT_TRUE(store.Flush());
  }
  ASSERT_EQ(Run(run + " --seconds 3"), 0) << Stderr();
  const std::vector<std::string> shown = ProbedTexts(Trace(), "TimeText");
  ASSERT_EQ(shown.size(), 1u);
  // 60 game hours later, and the few real seconds between the runs.
  EXPECT_GE(shown[0], "22:00");
  // The times have a fixed width with leading zeros, so comparing them as text puts them in time
  // order. The ten minutes allow for ten real seconds between the two runs.
  EXPECT_LT(shown[0], "22:10");
}

TEST_F(TownRunTest, TappingTheWeatherButtonsRaisesTheirWeatherInOrder) {
  Write("weather.txt",
        "0 wait scene index=1\n+0.1 tap BtnConfirmAvatar\n+0.5 tap WeatherRain\n+0.5 tap WeatherSnow\n+0.5 tap "
        "WeatherSun\n+0.5 quit\n");
  ASSERT_EQ(Run("--headless --fast --seed 1 --script " + Path("weather.txt") + " --trace " + Path("trace.jsonl")), 0)
      << Stderr();
  std::vector<std::string> weathers;
  for (const auto& record : Trace())
    if (record["kind"] == "event" && record["name"] == "ChangeWeatherEvent") weathers.push_back(record["type"]);
  // Four events for three taps: the first Sun is raised without one. The taps then follow in the
  // script's order, Rain, Snow and Sun.
  EXPECT_EQ(weathers, (std::vector<std::string>{"Sun", "Rain", "Snow", "Sun"}));
}

// The avatar driven by the scripted stick and keys, from its spawn at the origin
// facing +z; the fixed camera looks along +z, so the stick's up walks +z.
class TownAvatarRunTest : public TownRunTest {
 protected:
  // The avatar's probed positions, in the order of the script's probes.
  std::vector<std::vector<double>> Walk(const std::string& script) {
    Write("script.txt", kChooseAvatar + script);
    // An expectation, since an assertion cannot be used in a function that returns a value. After
    // a failed run the list comes out short, and the callers stop on its size.
    EXPECT_EQ(Run("--headless --fast --seed 1 --script " + Path("script.txt") + " --trace " + Path("trace.jsonl")), 0)
        << Stderr();
    std::vector<std::vector<double>> positions;
    for (const auto& record : Trace())
      if (record["kind"] == "probe" && record["name"] == "Player")
        positions.push_back(record["position"].get<std::vector<double>>());
    return positions;
  }
};

TEST_F(TownAvatarRunTest, WalkingFiveSecondsMovesTheAvatarAndStoresTheDistance) {
  // Five seconds at about 5.5 m/s is some 27 m; the check asks for more than 20, which leaves room
  // for speeding up. The last probe waits half a second for the avatar to stop.
  const auto at = Walk("1 probe Player\n+0 joystick 0 1\n+5 joystick 0 0\n+0.5 probe Player\n+0 quit\n");
  ASSERT_EQ(at.size(), 2u);
  for (const double coordinate : at[0]) EXPECT_NEAR(coordinate, 0.0, 1e-3) << "it stood at the spawn";
  EXPECT_GT(at[1][2], 20.0) << "about 5.5 m/s along +z";
  EXPECT_NEAR(at[1][0], 0.0, 0.1);
  engine::SqliteSettingsStore store(Path("data/settings.db"));
  // The walk is straight and starts at the origin, so the distance walked and the final z are
  // nearly the same number. A path with a turn in it could not be checked this way.
  EXPECT_NEAR(store.GetFloat("DistanceMove"), at[1][2], 1.0);
}

TEST_F(TownAvatarRunTest, TheSpaceKeyJumpsAndTheAvatarLandsAgain) {
  // The key is held for 0.05 s, and the first probe comes 0.3 s after the press, with the avatar
  // in the air. The second comes 1.5 s later, when it must be on the ground again.
  const auto at = Walk("1 key down space\n+0.05 key up space\n+0.25 probe Player\n+1.5 probe Player\n+0 quit\n");
  ASSERT_EQ(at.size(), 2u);
  EXPECT_GT(at[0][1], 0.5);
  EXPECT_NEAR(at[1][1], 0.0, 0.05);
}

// The ladder leans on the Apartment's east wall at (-11.9, 20); the avatar walks
// up the street, turns west into it, and pushes the stick west and forward, so
// that it still faces the ladder while the stick's forward push climbs.
TEST_F(TownAvatarRunTest, PushingIntoTheLadderClimbsItOntoTheRoof) {
  // Three and a half seconds ahead bring the avatar level with the ladder, some 19 m at 5.5 m/s.
  // Three seconds west are more than the 12 m to the wall needs, so the ladder is what stops it.
  // The slanted push (-0.8, 0.6) has length 1, a full push of the stick.
  const auto at = Walk(
      "1 joystick 0 1\n4.5 joystick -1 0\n7.5 probe Player\n+0 joystick -0.8 0.6\n+1.5 probe Player\n"
      "+2 probe Player\n+0 quit\n");
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[0][0], -11.7, 0.2) << "at the foot of the ladder";
  EXPECT_NEAR(at[0][1], 0.0, 0.05);
  EXPECT_GT(at[1][1], 1.0) << "on the ladder";
  // x has not changed between the foot and this point, so the height was gained on the ladder and
  // not by walking up something else.
  EXPECT_NEAR(at[1][0], at[0][0], 0.05);
  EXPECT_NEAR(at[2][1], 4.0, 0.1) << "on the roof";
  // The roof lies west of the ladder, so an x below -12.5 shows that the avatar stepped off onto
  // it and is not hanging at the top.
  EXPECT_LT(at[2][0], -12.5);
}

// The staircase climbs north from (-16, 6) onto the same roof, 0.2 m a step.
TEST_F(TownAvatarRunTest, WalkingUpTheStaircaseReachesTheRoof) {
  // West from 1 s to 3.9 s is about 16 m, which puts the avatar at the foot of the stairs; north
  // from there is the climb. At 0.2 m a step, the roof at 4 m is twenty steps up.
  const auto at = Walk("1 joystick -1 0\n3.9 joystick 0 1\n5.5 probe Player\n7 probe Player\n+0 quit\n");
  ASSERT_EQ(at.size(), 2u);
  EXPECT_GT(at[0][1], 1.0) << "half way up";
  EXPECT_NEAR(at[1][1], 4.0, 0.1) << "on the roof";
  EXPECT_GT(at[1][2], 12.0);
}

// What the profile says the player wears, stored before the game starts, is
// what the avatar shows once it is set up; the stored hat is kept.
TEST_F(TownAvatarRunTest, TheStoredOutfitIsWorn) {
  fs::create_directories(Path("data"));
  {
    engine::SqliteSettingsStore store(Path("data/settings.db"));
    store.SetInt("hair_type", 2);  // HairFire
    // A list of backpack values: 1 is Baby and 3 is BunnyCrowd, the same numbers that the shop
    // tests below find stored. Both are worn at once.
    store.SetString("equipped_balos", "1,3");
    // The values must be in the file, and the store closed by the end of this scope, before the
    // game opens the same file.
    ASSERT_TRUE(store.Flush());
  }
  Write("outfit.txt",
        "0 wait scene index=1\n+1 probe Hat_HairFire\n+0 probe Hat_HairSmoke\n+0 probe Balo_Baby\n"
        "+0 probe Balo_BunnyCrowd\n+0 probe Balo_BunnyBackpack\n+0 quit\n");
  ASSERT_EQ(Run("--headless --fast --seed 1 --script " + Path("outfit.txt") + " --trace " + Path("trace.jsonl")), 0)
      << Stderr();
  std::map<std::string, bool> shown;
  for (const auto& record : Trace())
    if (record["kind"] == "probe") shown[record["name"]] = record["active"];
  // Hidden pieces are probed beside the worn ones, so an avatar that simply shows everything would
  // fail. Comparing the whole map also catches a probe that is missing.
  EXPECT_EQ(shown, (std::map<std::string, bool>{{"Hat_HairFire", true},
                                                {"Hat_HairSmoke", false},
                                                {"Balo_Baby", true},
                                                {"Balo_BunnyCrowd", true},
                                                {"Balo_BunnyBackpack", false}}));
  engine::SqliteSettingsStore store(Path("data/settings.db"));
  // Setting up the avatar must not write a default over the stored choice.
  EXPECT_EQ(store.GetInt("hair_type"), 2);
}

// Walks the town's corners for ten game minutes: townsfolk appear round the player and go back to their pools
// behind it, and no more are out at any time than the spawner's ten and their companions.
TEST_F(TownRunTest, WalkingThroughTheTownSpawnsAndDespawnsTownsfolkAndTheirNumberStaysBounded) {
  // The probe after choosing is just a step to start from; the walks that follow begin when the
  // one before has arrived, and each has its own limit of 120 s.
  std::string script = std::string(kChooseAvatar) + "+1 probe Player\n";
  for (const char* place : {"PoliceGloceryStoreTarget", "PoliceAirportTarget", "PoliceSunbathingAreaTarget",
                            "PoliceSchoolTarget", "PoliceBankTarget", "PoliceGloceryStoreTarget"})
    script += std::string("+0 walk-to ") + place + " within 120\n";
  Write("walk.txt", script);
  // A player who bought no adverts: the idle offer, which freezes the avatar until claimed, never opens.
  Seed({{"NoAds", 1}});
  ASSERT_EQ(
      Run("--headless --fast --seconds 600 --seed 3 --script " + Path("walk.txt") + " --trace " + Path("trace.jsonl")),
      0)
      << Stderr();
  int taken = 0, returned = 0, out = 0, most = 0;
  for (const auto& record : Trace()) {
    // Searching backwards from position 0 can match only at the start, so this keeps the templates
    // whose name begins with Ally_ and skips other pools.
    if (record["kind"] != "pool" || record["template"].get<std::string>().rfind("Ally_", 0) != 0) continue;
    const bool take = record["action"] == "take";
    (take ? taken : returned) += 1;
    // A running count of those out: take, take, return, take gives 1, 2, 1, 2, and most keeps the
    // highest value, 2. The bound is on this peak and not on the total taken, which grows with the
    // walk.
    out += take ? 1 : -1;
    most = std::max(most, out);
  }
  EXPECT_GE(taken, 20);
  EXPECT_GE(returned, 15) << "those left behind went back";
  EXPECT_LE(most, 30) << "ten from the spawn points, and at most two companions for each that stands";
  EXPECT_EQ(Stderr().find("Ally"), std::string::npos) << Stderr();
}

// The police job taken on the board: robbers appear at a police place and the mission box counts down;
// left alone, the clock runs out, the robbers go back to their pool and nothing is paid.
TEST_F(TownRunTest, APoliceMissionLeftToRunOutFailsAndItsRobbersGoBack) {
  Write("script.txt", std::string(kChooseAvatar) +
                          "2 tap BtnJobs\n+0 wait screen name=JobPanel shown=true within 5\n"
                          "+0.5 tap JobItem_Police\n+0 wait event name=JobEvent type=Police within 5\n"
                          "+0.5 tap BtnCloseJobPanel\n");
  // The run goes on for 240 s with no step after the board is closed, so the mission's clock has
  // time to reach its end while the avatar stands still.
  ASSERT_EQ(Run("--headless --fast --seconds 240 --seed 1 --script " + Path("script.txt") + " --trace " +
                Path("trace.jsonl")),
            0)
      << Stderr();
  int taken = 0, returned = 0;  // up to the failure, which comes just after the robbers are returned
  bool started = false, failed = false, paid = false;
  for (const auto& record : Trace()) {
    // Many records have no text, so the lookup gives an empty string in its place; the comparisons
    // below then simply do not match.
    const std::string text = record.value("text", "");
    if (text == "PoliceMissionManager: time is up; the mission failed") failed = true;
    // Counting stops at the failure line. Robbers taken for a later mission in the same run would
    // otherwise upset the comparison of taken and returned.
    if (failed) continue;
    // The conditional picks which of the two counters is raised: a take adds to taken, another
    // action to returned.
    if (record["kind"] == "pool" && record["template"] == "Thief") (record["action"] == "take" ? taken : returned) += 1;
    started = started || text.rfind("PoliceMissionManager: mission at", 0) == 0;
    paid = paid || (record["kind"] == "event" && record.value("name", "") == "JobCompletionEvent");
  }
  EXPECT_TRUE(started);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(paid);
  EXPECT_GE(taken, 2);
  // Equality with at least two taken: a mission that sent no robbers at all would have equal
  // counts too, so the check above is needed with this one.
  EXPECT_EQ(returned, taken) << "every robber of the mission went back as it failed";
}

// The police job as a player plays it: taken on the board, the gun drawn, a walk to the police place the mission
// names, every robber shot down with the shoot button held and the screen dragged onto each, the pay claimed.
// The place is read from a first run that takes the job and stops, as a player reads the guide line.
TEST_F(TownRunTest, APoliceMissionsRobbersShotDownPayTheOfficerOnClaim) {
  // Shared by both runs. The second relies on the game choosing the same place again, so the steps
  // up to the job have to be the same in each.
  const std::string takeTheJob = std::string(kChooseAvatar) +
                                 "2 tap BtnJobs\n+0 wait screen name=JobPanel shown=true within 5\n"
                                 "+0.5 tap JobItem_Police\n+0 wait event name=JobEvent type=Police within 5\n"
                                 "+0.5 tap BtnCloseJobPanel\n+0 wait screen name=JobPanel shown=false within 5\n";
  const std::string place =
      ReadTheMissionPlace("PoliceMissionManager", [&] { return Play(takeTheJob + "+0.5 quit\n", 1); });
  ASSERT_FALSE(place.empty());
  // The target's name is put together from the place: Bank gives PoliceBankTarget. An empty place
  // was ruled out above, as it would only show up as a walk to an unknown target.
  Write("police.txt", takeTheJob + "+0.5 tap BtnGun\n+0.5 walk-to Police" + place +
                          "Target within 120\n"
                          "+0 shoot-at Thief within 90\n"  // the completion screen opens as the last one falls
                          "+2 tap BtnClaim\n+0 wait screen name=JobCompletePanel shown=false within 10\n+1 quit\n");
  ASSERT_EQ(Run("--headless --fast --seed 1 --script " + Path("police.txt") + " --trace " + Path("trace.jsonl")), 0)
      << Stderr();
  int salary = 0, experience = 0, completions = 0;
  for (const auto& record : Trace())
    if (record["kind"] == "event" && record["name"] == "JobCompletionEvent" && record["jobType"] == "Police") {
      // Taken from the event, so the test does not hold numbers of its own; what matters is that
      // the store ends up with the same ones.
      salary = record["salary"].get<int>();
      experience = record["experience"].get<int>();
      completions += 1;
    }
  ASSERT_EQ(completions, 1);
  engine::SqliteSettingsStore store(Path("data/settings.db"));
  // A new player holds no gold, so the balance must equal one salary. A payment made both at the
  // completion and on the claim would give twice that.
  EXPECT_EQ(store.GetInt("Gold"), salary) << "paid once, on Claim";
  // Comparing the experience directly holds while the mission does not fill a level; the driver's
  // case below shows that filling one leaves just the remainder stored.
  EXPECT_EQ(JobProgressText::Read(store.GetString("job_progress"))[JobType::Police].Experience, experience);
}

// A gun bought in the inventory for gold is the one in the avatar's hands at once, and is stored as its gun.
TEST_F(TownRunTest, AGunBoughtInTheInventoryIsTheOneInTheAvatarsHands) {
  // With an avatar marked as chosen, the choosing screen does not open, so the script starts from
  // the scene and leaves out the steps that pick one. The other seeded tests do the same.
  Seed({{"Gold", 1000}, {"HasSelectedAvatar", 1}});
  Write("gun.txt",
        "0 wait scene index=1 within 10\n+1 tap BtnGun\n+0.5 tap BtnInventory\n"
        "+0 wait screen name=InventoryShopPanel shown=true within 5\n+0.5 tap TabGun\n+0.3 tap ShopGun_Gun2\n"
        "+0.5 tap BtnCloseInventory\n+0 wait screen name=InventoryShopPanel shown=false within 5\n"
        "+0.5 probe Player/Gun_Gun2\n+0 probe Player/Gun_Gun1\n+0.5 quit\n");
  ASSERT_EQ(Run("--headless --fast --seed 1 --script " + Path("gun.txt") + " --trace " + Path("trace.jsonl")), 0)
      << Stderr();
  std::map<std::string, bool> held;
  for (const auto& record : Trace())
    if (record["kind"] == "probe") held[record["name"]] = record["active"].get<bool>();
  // Both guns are probed: the new one must be in the hands and the first one put away, so two guns
  // shown together would fail.
  EXPECT_TRUE(held["Player/Gun_Gun2"]);
  EXPECT_FALSE(held["Player/Gun_Gun1"]);
  engine::SqliteSettingsStore store(Path("data/settings.db"));
  // 1,000 less the gun's price of 500, taken once.
  EXPECT_EQ(store.GetInt("Gold"), 500);
  EXPECT_EQ(store.GetInt("id_g"), 1);  // Gun2's value
}

// The player's fingers in the shops, from a store seeded with 1,000 gold and 10 gems: a shirt and a backpack
// bought for gold and worn at once, a hat the gems do not reach, then a dance from the dance shop.
TEST_F(TownRunTest, TheShopsSellForGoldWearAtOnceAndNeverSpendWhatIsShort) {
  // The balances are set so that the gold covers three purchases and the gems fall short of the
  // hat. A purchase that is refused is tested beside those that go through.
  Seed({{"Gold", 1000}, {"Gem", 10}, {"HasSelectedAvatar", 1}});
  Write("shops.txt",
        "0 wait scene index=1 within 10\n+1 tap BtnSkinShop\n+0 wait screen name=SkinShopPanel shown=true within 5\n"
        "+0.5 tap ShopShirt_BlueFlyShirt\n+0.5 tap TabBalo\n+0.3 tap ShopBalo_Baby\n+0.3 tap TabHat\n"
        "+0.3 tap ShopHat_HairRainbow\n+0.5 tap BtnCloseSkinShop\n+0.5 probe Balo_Baby\n+0.5 tap BtnShopAnimation\n"
        "+0.5 tap ShopAnimation_Sneak\n+0.5 tap BtnCloseAnimationShop\n+0.5 quit\n");
  ASSERT_EQ(Run("--headless --fast --seed 1 --script " + Path("shops.txt") + " --trace " + Path("trace.jsonl")), 0)
      << Stderr();
  // One pass over the trace sorts the records into a list for each question, as the order matters
  // within a kind and not between the kinds.
  std::vector<std::string> reports, shortOf, screens;
  std::vector<int> gold;
  bool backpackShown = false;
  bool hudShown = false;
  for (const auto& record : Trace()) {
    if (record["kind"] == "analytics" && record.contains("name"))
      reports.push_back(record["name"].get<std::string>() + " " + record["params"].dump());
    if (record["kind"] == "log" && record["text"].get<std::string>().rfind("Not enough", 0) == 0)
      shortOf.push_back(record["text"]);
    if (record["kind"] == "event" && record["name"] == "GoldEvent") gold.push_back(record["Gold"]);
    if (record["kind"] == "screen" && record["name"].get<std::string>().find("Shop") != std::string::npos)
      screens.push_back(record["name"].get<std::string>() + (record["shown"] ? " shown" : " hidden"));
    // The script has one probe, the backpack's, so its name need not be compared.
    if (record["kind"] == "probe") backpackShown = record["active"];
    // Overwritten by each record, so what remains after the loop is the HUD's last state, once
    // both shops have been closed.
    if (record["kind"] == "screen" && record["name"] == "Right") hudShown = record["shown"];
  }
  // Other analytics records, such as those of the start, are dropped, so that a change in them
  // does not touch this test.
  std::erase_if(reports, [](const std::string& r) { return r.rfind("buy_", 0) != 0 && r.rfind("equip_", 0) != 0; });
  EXPECT_EQ(reports, (std::vector<std::string>{
                         R"(equip_shirt [["shirt_type","BlueFlyShirt"]])",
                         R"(buy_shirt_dolla [["shirt_type","BlueFlyShirt"]])", R"(equip_balo [["balo_type","Baby"]])",
                         R"(buy_balo_dolla [["balo_type","Baby"]])", R"(equip_animation [["animation_type","Sneak"]])",
                         R"(buy_animation_dolla [["animation_type","Sneak"]])"}));
  EXPECT_EQ(shortOf, std::vector<std::string>{"Not enough gems to purchase this hat."});
  // The balance after each purchase: 1,000 less 180 for the shirt is 820, less 300 for the
  // backpack is 520, less 300 for the dance is 220. The refused hat adds no entry.
  EXPECT_EQ(gold, (std::vector<int>{820, 520, 220})) << "each price is taken once";
  EXPECT_TRUE(backpackShown) << "the avatar wears the backpack it bought";
  EXPECT_TRUE(hudShown) << "closing a shop gives the HUD back";
  // The three panels are traced as hidden at the start, before a shop has been opened. The
  // inventory then stays shut, so the rest are the two shops opening and closing.
  EXPECT_EQ(screens,
            (std::vector<std::string>{"SkinShopPanel hidden", "InventoryShopPanel hidden", "AnimationShopPanel hidden",
                                      "SkinShopPanel shown", "SkinShopPanel hidden", "AnimationShopPanel shown",
                                      "AnimationShopPanel hidden"}));
  EXPECT_NE(Read("data/analytics.jsonl").find("buy_balo_dolla"), std::string::npos);
  engine::SqliteSettingsStore store(Path("data/settings.db"));
  EXPECT_EQ(store.GetInt("Gold"), 220);
  EXPECT_EQ(store.GetInt("Gem"), 10);
  // The cups of the three purchases added up; the refused hat brings none.
  EXPECT_EQ(store.GetInt("Cup"), 1 + 3 + 3);
  // One flag for each shirt, placed by its value. Position 1 is the shirt just bought; positions 0
  // and 10 are owned without buying, 10 being the shirt a female avatar starts with.
  EXPECT_EQ(store.GetString("s_s"), "1,1,0,0,0,0,0,0,0,0,1,0,0,0");
  EXPECT_EQ(store.GetInt("shirt_type"), 1);  // BlueFlyShirt
  // Only the first two flags are compared: the backpack with value 1 is owned and the one with
  // value 0 is not.
  EXPECT_EQ(store.GetString("b_s").substr(0, 4), "0,1,");
  EXPECT_EQ(store.GetString("equipped_balos"), "1");
  // No hat is owned, and the worn hat below stays at 0: the refused purchase left nothing behind.
  EXPECT_EQ(store.GetString("h_s"), "0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(store.GetInt("hair_type"), 0);
  EXPECT_EQ(store.GetInt("Unlock_Animation_Sneak"), 1);
}

// A backpack sold for two adverts: each tap asks the ad service for one; the second payout unlocks and wears it,
// and the cups are saved with it.
TEST_F(TownRunTest, ABackpackSoldForTwoAdvertsIsOwnedAfterTheSecond) {
  Seed({{"HasSelectedAvatar", 1}});
  // The second tap waits until the first advert has been reported as displayed and then three
  // seconds more, so that it asks for a new advert and does not fall into the one still running.
  Write("adverts.txt",
        "0 wait scene index=1 within 10\n+1 tap BtnSkinShop\n+0.5 tap TabBalo\n+0.3 tap ShopBalo_BunnyCrowd\n"
        "+0 wait analytics name=AdsReward_Displayed within 10\n+3 tap ShopBalo_BunnyCrowd\n"
        "+0 wait analytics name=buy_balo_video within 10\n+0.5 quit\n");
  ASSERT_EQ(Run("--headless --fast --seed 1 --script " + Path("adverts.txt") + " --trace " + Path("trace.jsonl"),
                "TOWN_AD_SDK_KEY=test-key "),
            0)
      << Stderr();
  std::vector<std::string> asked;
  for (const auto& record : Trace())
    if (record["kind"] == "ad" && record["format"] == "rewarded")
      asked.push_back(record["format"].get<std::string>() + " " + record["placement"].get<std::string>());
  // Two equal entries: one request for each tap, both for the same backpack.
  EXPECT_EQ(asked, std::vector<std::string>(2, "rewarded watch_Balo_shop_BunnyCrowd"));
  engine::SqliteSettingsStore store(Path("data/settings.db"));
  EXPECT_EQ(store.GetInt("AdWatchCount_BunnyCrowd"), 2);
  // The fourth flag, the one for value 3, is set and those before it are not. The same 3 appears
  // in the list of worn backpacks.
  EXPECT_EQ(store.GetString("b_s").substr(0, 8), "0,0,0,1,");
  EXPECT_EQ(store.GetString("equipped_balos"), "3");
  EXPECT_EQ(store.GetInt("Cup"), 3);
}

// The screen's changes as the network goes and comes back, each with the time after the town's first frame.
TEST_F(TownRunTest, TheNoInternetScreenFollowsTheNetworkFromTheTownsFirstFrame) {
  // The run starts offline. The script then brings the network up, takes it away, shuts the screen
  // by hand while still offline and finally restores the network, one second apart.
  Write("network.txt",
        "0 wait scene index=1 within 10\n+1 device network=wifi\n+1 device network=none\n+1 tap NetworkError\n"
        "+1 device network=carrier\n+1 quit\n");
  ASSERT_EQ(Run("--headless --fast --seed 1 --device network=none --script " + Path("network.txt") + " --trace " +
                Path("trace.jsonl")),
            0)
      << Stderr();
  int townFrame = -1;
  std::vector<std::string> story;
  for (const auto& record : Trace()) {
    // Frames are counted from the one in which the town was loaded, so the first frame after it is
    // 1 whatever the loading took. The scene's record comes before the screen's, which the
    // subtraction depends on.
    if (record["kind"] == "scene" && record["index"] == 1) townFrame = record["frame"].get<int>();
    if (record["kind"] == "screen" && record["name"] == "NetworkError")
      story.push_back(std::to_string(record["frame"].get<int>() - townFrame) +
                      (record["shown"].get<bool>() ? " shown" : " hidden"));
  }
  ASSERT_GE(story.size(), 3u);
  EXPECT_EQ(story[0], "1 hidden") << "the screen starts shut";
  EXPECT_EQ(story[1], "1 shown") << "and the hub shows it in the same first frame";
  std::vector<std::string> shown;
  // Cuts the frame number off at the space, so "1 shown" becomes "shown". Only the first two
  // changes have a fixed frame; the later ones are checked for their order alone.
  for (const std::string& change : story) shown.push_back(change.substr(change.find(' ') + 1));
  EXPECT_EQ(shown, (std::vector<std::string>{"hidden", "shown", "hidden", "shown", "hidden", "shown", "hidden"}))
      << "offline, back on, off again, tapped shut and shown again while offline, on for good";
}

// A completion raised through the test hook, claimed by a tap: the experience animation's save stores the
// level, the experience and the gold, paid once by Claim and three times by Claim x3 after the advert.
class TownJobCompletionRunTest : public TownRunTest {
 protected:
  // What the store holds once the run is over, copied out so that the store can be closed before
  // the test looks at it.
  struct Stored {
    int gold = 0;
    JobProgressData driver;
  };
  // Plays one completion with the given button and environment. The two numbers in the script are
  // the salary, 150, and the experience, 120. The three seconds before quitting let the experience
  // animation finish, since its save is what the test reads.
  Stored Complete(const std::string& button, const std::string& environment) {
    Write("complete.txt", std::string(kChooseAvatar) +
                              "+1 complete-job Driver 150 120\n"
                              "+0.5 tap " +
                              button +
                              "\n"
                              "+0 wait screen name=JobCompletePanel shown=false within 10\n"
                              "+3 quit\n");
    EXPECT_EQ(Run("--headless --fast --seed 1 --script " + Path("complete.txt") + " --trace " + Path("trace.jsonl"),
                  environment),
              0)
        << Stderr();
    engine::SqliteSettingsStore store(Path("data/settings.db"));
    Stored stored;
    stored.gold = store.GetInt("Gold");
    stored.driver = JobProgressText::Read(store.GetString("job_progress"))[JobType::Driver];
    return stored;
  }
  int GoldEvents() const {
    int raised = 0;
    // The comparison is a bool and adds 1 for a matching record and 0 for another.
    for (const auto& record : Trace()) raised += record["kind"] == "event" && record["name"] == "GoldEvent";
    return raised;
  }
};

TEST_F(TownJobCompletionRunTest, ClaimStoresTheLevelTheExperienceAndTheSalaryOnce) {
  const Stored stored = Complete("BtnClaim", "TOWN_TEST_HOOKS=1 ");
  EXPECT_EQ(stored.gold, 150);
  EXPECT_EQ(GoldEvents(), 1);
  EXPECT_EQ(stored.driver.Level, 2) << "level 1 asks for 90";
  // The 120 experience given, less the 90 that level 1 asks for, leaves 30 at level 2.
  EXPECT_EQ(stored.driver.Experience, 30);
}

TEST_F(TownJobCompletionRunTest, ClaimX3AfterTheRewardedAdvertStoresThreeTimesTheSalary) {
  const Stored stored = Complete("BtnClaimX3", "TOWN_TEST_HOOKS=1 TOWN_AD_SDK_KEY=e2e-key ");
  // Three times 150, paid in one go: the single gold event below shows that the salary was not
  // paid first and topped up after the advert.
  EXPECT_EQ(stored.gold, 450);
  EXPECT_EQ(GoldEvents(), 1);
  std::vector<std::string> placements;
  for (const auto& record : Trace())
    if (record["kind"] == "ad" && record["format"] == "rewarded") placements.push_back(record["placement"]);
  EXPECT_EQ(placements, std::vector<std::string>{"watch_x3_reward_Driver"});
  EXPECT_EQ(stored.driver.Level, 2);
}

TEST_F(TownJobCompletionRunTest, TheHookIsRefusedWithoutTheTestSwitch) {
  Write("complete.txt", "1 complete-job Driver 150 120\n");
  // The switch is removed from the environment, as the shell may have it set; the time limit ends
  // the run if the hook should be accepted.
  EXPECT_EQ(Run("--headless --fast --seconds 2 --script " + Path("complete.txt"), "env -u TOWN_TEST_HOOKS "), 2);
  EXPECT_NE(Stderr().find("'complete-job' is a test hook; it runs only with TOWN_TEST_HOOKS=1"), std::string::npos)
      << Stderr();
}

// The screens of a player's start, by name, and what they showed, one line each.
std::vector<std::string> ScreensOf(const std::vector<nlohmann::json>& trace, const std::string& name) {
  std::vector<std::string> shown;
  for (const auto& record : trace)
    if (record["kind"] == "screen" && record["name"] == name) shown.push_back(record["shown"] ? "shown" : "hidden");
  return shown;
}

// A new player sees the loading screen, then picks the female avatar and confirms it; the next start goes
// straight to the town.
TEST_F(TownRunTest, ANewPlayerChoosesAnAvatarOnceAndItIsKept) {
  // The first probe comes at 0.3 s, while loading is still going on; the rest of the script waits
  // for the choosing screen, however long that takes.
  Write("choose.txt",
        "0.3 probe LoadingFill\n+0 wait screen name=SelectAvaPanel shown=true within 10\n+0.2 tap AvaItem_Female\n"
        "+0.2 tap BtnConfirmAvatar\n+0 wait event name=ConfirmAvatarEvent AvatarType=Female within 2\n+0.5 quit\n");
  ASSERT_EQ(Run("--headless --fast --seed 1 --script " + Path("choose.txt") + " --trace " + Path("trace.jsonl")), 0)
      << Stderr();
  EXPECT_EQ(ScreensOf(Trace(), "SelectAvaPanel"), (std::vector<std::string>{"hidden", "shown", "hidden"}));
  for (const auto& record : Trace()) {
    if (record["kind"] != "probe") continue;
    // The script's one probe is the loading bar's. At 0.3 s it must have begun to fill and be
    // below a fifth, which a bar standing still or jumping to the end would miss.
    EXPECT_TRUE(record["visible"].get<bool>()) << "the loading bar, before the town";
    EXPECT_GT(record["fill"].get<double>(), 0.0);
    EXPECT_LT(record["fill"].get<double>(), 0.2);
  }
  {
    engine::SqliteSettingsStore store(Path("data/settings.db"));
    // The default of -1 tells a key that was not stored from one stored as 0.
    EXPECT_EQ(store.GetInt("AvatarType", -1), 1);
    EXPECT_EQ(store.GetInt("HasSelectedAvatar", -1), 1);
    EXPECT_EQ(store.GetInt("shirt_type", -1), 10);  // GirlDefault
  }
  // The tap on the jump button is a check in itself: a widget that is not active and visible ends
  // the run with code 2, so a normal end means that the HUD is up.
  Write("again.txt", "0 wait scene index=1 within 10\n+0.5 probe SelectAvaPanel\n+0 tap BtnJump\n+0 quit\n");
  ASSERT_EQ(Run("--headless --fast --seed 1 --script " + Path("again.txt") + " --trace " + Path("trace.jsonl")), 0)
      << Stderr();
  // The one entry is the panel's state at the start. It must not be shown again to a player who
  // has already chosen.
  EXPECT_EQ(ScreensOf(Trace(), "SelectAvaPanel"), (std::vector<std::string>{"hidden"}));
  for (const auto& record : Trace()) {
    if (record["kind"] == "probe") {
      EXPECT_FALSE(record["visible"].get<bool>());
    }
  }
}

// Music off from the HUD's settings: the background channel goes silent for this run only.
TEST_F(TownRunTest, TheSettingsSwitchTheMusicOffForThisRunOnly) {
  // One tap on the music button turns it off. The waits and pauses let the settings screen open
  // and close round that tap.
  Write("music.txt", std::string(kChooseAvatar) +
                         "+0.5 tap BtnSettings\n+0 wait screen name=SettingPanel shown=true within 2\n"
                         "+0.2 tap BtnMusic\n+0.2 tap BtnCloseSetting\n+0.5 quit\n");
  ASSERT_EQ(Run("--headless --fast --seed 1 --script " + Path("music.txt") + " --trace " + Path("trace.jsonl")), 0)
      << Stderr();
  std::vector<std::string> mixed;
  for (const auto& record : Trace())
    if (record["kind"] == "mixer")
      mixed.push_back(record["parameter"].get<std::string>() + " " + std::to_string(record["db"].get<int>()));
  // A single change, on the background channel alone, down to -80 dB. The level is cut to a whole
  // number before it is turned into text.
  EXPECT_EQ(mixed, (std::vector<std::string>{"BGVolume -80"}));
  // The second start uses the same save. A stored choice would send the channel to silence again,
  // so the absence of a mixer line shows that it was not kept.
  ASSERT_EQ(Run("--headless --fast --seed 1 --seconds 3 --trace " + Path("trace.jsonl")), 0) << Stderr();
  mixed.clear();
  for (const auto& record : Trace())
    if (record["kind"] == "mixer")
      mixed.push_back(record["parameter"].get<std::string>() + " " + std::to_string(record["db"].get<int>()));
  EXPECT_TRUE(mixed.empty()) << "the next start plays the music";
}

// A remote configuration that never answers holds the loading screen 15 s, then the town loads all the same.
TEST_F(TownRunTest, ARemoteConfigurationThatNeverAnswersHoldsTheLoadingScreenFifteenSeconds) {
  ASSERT_EQ(Run("--headless --fast --seed 1 --seconds 20 --device remote-config=never --trace " + Path("trace.jsonl")),
            0)
      << Stderr();
  // A town that did not load leaves -1, which fails the lower limit below.
  double townAt = -1.0;
  bool developerSent = false;
  for (const auto& record : Trace()) {
    if (record["kind"] == "scene" && record["index"] == 1) townAt = record["time"].get<double>();
    // Analytics records carry either a name or a user property, so the property is read with an
    // empty default. Its value is the text false, not a JSON boolean.
    if (record["kind"] == "analytics" && record.value("user_property", "") == "is_developer")
      developerSent = record["value"] == "false";
  }
  // The 15 s of waiting and then the rest of the loading, which must add more than half a second
  // and less than one.
  EXPECT_GT(townAt, 15.5);
  EXPECT_LT(townAt, 16.0);
  EXPECT_TRUE(developerSent);
}

// The leaderboard's screens and probes, one line each.
std::vector<std::string> LeaderboardStory(const std::vector<nlohmann::json>& trace) {
  // Keeps just the two screens that change places when the board opens, and the probed texts. The
  // other screens are left out, so a change in them does not disturb the comparison.
  std::vector<std::string> story;
  for (const auto& record : trace) {
    if (record["kind"] == "screen" && (record["name"] == "LeaderBoardPanel" || record["name"] == "cup"))
      story.push_back("screen " + record["name"].get<std::string>() +
                      (record["shown"].get<bool>() ? " shown" : " hidden"));
    else if (record["kind"] == "probe")
      story.push_back("probe " + record["name"].get<std::string>() + " " + record["text"].get<std::string>());
  }
  return story;
}

TEST_F(TownRunTest, AScriptOpensTheLeaderboardFromTheHudReadsItsRowsAndClosesIt) {
  // Rows are counted from 0, so the player's row, the thirty-first, is number 30, and 29 is the
  // rival just above it. The board gets a second to fill before it is read.
  Write("script.txt", std::string(kChooseAvatar) +
                          "+1 tap BtnLeaderboard\n"
                          "+0 wait screen name=LeaderBoardPanel shown=true within 5\n"
                          "+1 probe LeaderboardRank\n"
                          "+0 probe LeaderboardRowName_30\n"
                          "+0 probe LeaderboardRowCups_30\n"
                          "+0 probe LeaderboardRowRankText_29\n"
                          "+0 tap BtnCloseLeaderboard\n"
                          "+0 wait screen name=LeaderBoardPanel shown=false within 5\n"
                          "+0.5 quit\n");
  ASSERT_EQ(Run("--headless --fast --seed 1 --script " + Path("script.txt") + " --trace " + Path("trace.jsonl")), 0)
      << Stderr();
  // The player stands at rank 1000 and the row above reads 999, so the numbering runs on into the
  // player's own row. The cup display goes away with the board's opening and is back after its
  // closing.
  EXPECT_EQ(LeaderboardStory(Trace()), (std::vector<std::string>{
                                           "screen LeaderBoardPanel hidden",
                                           "screen LeaderBoardPanel shown",
                                           "screen cup hidden",
                                           "probe LeaderboardRank #1000",
                                           "probe LeaderboardRowName_30 You",
                                           "probe LeaderboardRowCups_30 0",
                                           "probe LeaderboardRowRankText_29 999",
                                           "screen LeaderBoardPanel hidden",
                                           "screen cup shown",
                                       }));
  // A new player: thirty rivals of one to five cups, then the player's row.
  engine::SqliteSettingsStore store(Path("data/settings.db"));
  ASSERT_EQ(store.GetInt("LeaderboardCount"), 31);
  for (int i = 0; i < 30; ++i) {
    // A default of -1 makes a row that was not stored fail, where the usual 0 would pass for a
    // rival.
    EXPECT_EQ(store.GetInt("Leaderboard_" + std::to_string(i) + "_IsPlayer", -1), 0) << i;
    EXPECT_GE(store.GetInt("Leaderboard_" + std::to_string(i) + "_Cups"), 1) << i;
    EXPECT_LE(store.GetInt("Leaderboard_" + std::to_string(i) + "_Cups"), 5) << i;
    EXPECT_FALSE(store.GetString("Leaderboard_" + std::to_string(i) + "_Name").empty()) << i;
  }
  EXPECT_EQ(store.GetInt("Leaderboard_30_IsPlayer"), 1);
  EXPECT_EQ(store.GetString("Leaderboard_30_Name"), "You");
  EXPECT_EQ(store.GetInt("PlayerLeaderboardRank"), 1000);
  EXPECT_EQ(store.GetInt("Rank"), 1000);
}

}  // namespace

// The first pad of the first house, in front of its plot, with a player who
// has chosen an avatar and holds gold.
class TownHouseRunTest : public TownRunTest {
 protected:
  // These names are those of objects in the town; the pad is walked onto, the model is the piece
  // it builds, and the next pad is the one that the build brings out.
  static constexpr const char* kPad = "HousePad_House1_Floor_1_Entrance_1";
  static constexpr const char* kModel = "HouseItem_House1_Floor_1_Entrance_1";
  static constexpr const char* kNextPad = "HousePad_House1_Floor_1_Entrance_2";
  static constexpr int kPrice = 150;  // the first piece's price in houses.json

  // Hides the base's function of the same name, which is why that one is called with its class in
  // front.
  void Seed(int gold) { TownRun::Seed({{"Gold", gold}, {"HasSelectedAvatar", 1}}); }
  // Walks onto the pad unless only looking, then probes the pad, its piece and the next pad.
  void Play(bool walk) {
    // Walking gives "+1 walk-to" the pad and then "+1 probe"; looking gives "+1 probe" alone. The
    // second after arriving leaves time for the piece to grow to its size.
    Write("house.txt", std::string("0 wait scene index=1 within 10\n") +
                           (walk ? std::string("+1 walk-to ") + kPad + " within 40\n+1" : "+1") + " probe " + kPad +
                           "\n+0 probe " + kModel + "\n+0 probe " + kNextPad + "\n+0 quit\n");
    ASSERT_EQ(Run("--headless --fast --seed 1 --script " + Path("house.txt") + " --trace " + Path("trace.jsonl")), 0)
        << Stderr();
  }
  std::map<std::string, nlohmann::json> Probes() const {
    // Keyed by name, so an object probed twice keeps its last record, and a name that was not
    // probed gives a JSON null when it is looked up.
    std::map<std::string, nlohmann::json> probes;
    for (const auto& record : Trace())
      if (record["kind"] == "probe") probes[record["name"]] = record;
    return probes;
  }
  // Counts the builds told during the latest run, which is how a piece built now is told from one
  // restored from the save.
  int Builds() const {
    int builds = 0;
    for (const auto& record : Trace()) builds += record["kind"] == "event" && record["name"] == "BuildHomeEvent";
    return builds;
  }
};

TEST_F(TownHouseRunTest, WalkingOntoAPadWithTheGoldBuildsItsPieceOnceAndTheNextStartShowsIt) {
  Seed(1000);
  Play(true);
  EXPECT_EQ(Builds(), 1);
  auto probes = Probes();
  EXPECT_FALSE(probes[kPad]["active"]);
  // The scale is left out of a probe at the designed size. A piece that is not built has it, with
  // three zeros.
  EXPECT_FALSE(probes[kModel].contains("scale")) << "grown to its designed size";
  EXPECT_TRUE(probes[kNextPad]["active"]);
  {
    engine::SqliteSettingsStore store(Path("data/settings.db"));
    EXPECT_EQ(store.GetInt("Gold"), 1000 - kPrice);
    // The flags of the first two pieces: the first is built and the second is not, though its pad
    // is now out.
    EXPECT_EQ(store.GetString("HOME_ITEMS").substr(0, 4), "1,0,");
    EXPECT_EQ(store.GetString("HOME_LAST_UNLOCK"), "House1|Floor_1_Entrance|1");
    EXPECT_EQ(store.GetInt("BuildFloor1House1"), 1);
  }
  // The same save, and no walk this time. The piece must be there from the start without a build
  // event and without a second payment.
  Play(false);
  EXPECT_EQ(Builds(), 0);
  probes = Probes();
  EXPECT_FALSE(probes[kPad]["active"]);
  EXPECT_FALSE(probes[kModel].contains("scale")) << "built at the start";
  EXPECT_TRUE(probes[kNextPad]["active"]);
  engine::SqliteSettingsStore store(Path("data/settings.db"));
  EXPECT_EQ(store.GetInt("Gold"), 1000 - kPrice) << "paid once";
}

// Killed at points of the build on the first pad: as its gold is taken, once the gold and the piece are stored
// (the store traces a write after its commit) and once the build is told. Reopened, the save and the town hold
// all of the build or none of it.
TEST_F(TownHouseRunTest, AKillDuringTheBuildKeepsAllOfItOrNoneOfItWhenReopened) {
  struct Case {
    const char* name;
    const char* kind;
    // The field of the record to compare with value; together with kind it names the line at which
    // the game is killed.
    const char* field;
    std::string value;
    // False where the kill may come before the build has been stored, so that either outcome is
    // accepted; true once a stored part has been traced, since the rest must then be there too.
    bool mustHoldTheBuild;
  };
  const std::vector<Case> cases = {
      {"AsTheGoldIsTaken", "event", "name", "GoldEvent", false},
      {"OnceTheGoldIsStored", "store", "key", "Gold", true},
      {"OnceThePieceIsStored", "store", "key", "HOME_ITEMS", true},
      {"OnceTheBuildIsTold", "event", "name", "BuildHomeEvent", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(Path("data"));
    Seed(1000);
    Write("walk.txt", std::string("0 wait scene index=1 within 10\n+1 walk-to ") + kPad + " within 40\n+5 quit\n");
    bool taken = false;  // the gold is told as the town starts too: the build begins where it drops by the price
    const Signalled run = SignalARunningTown(
        {"--headless", "--fast", "--seed", "1", "--script", Path("walk.txt"), "--data", Path("data")},
        Path("stderr.txt"), SIGKILL, [&](const nlohmann::json& record) {
          // Looks for the balance of 850, the 1,000 seeded less the price of 150, and stays true
          // from then on. It is set before it is tested, so in the first case the record that
          // shows the drop is also the one that sends the signal.
          taken =
              taken || (record["kind"] == "event" && record["name"] == "GoldEvent" && record["Gold"] == 1000 - kPrice);
          // Requires the drop first, so that a store or event line of the start with the same name
          // does not set off the kill.
          return taken && record["kind"] == c.kind && record[c.field] == c.value;
        });
    // A kill signal cannot be caught, so the game has no chance to save on its way out and the
    // file holds just what was committed. A run that ended by itself would prove nothing here.
    ASSERT_TRUE(WIFSIGNALED(run.status)) << "the run ended before the kill: " << Stderr();
    // Looks without walking, since stepping onto the pad would build the piece again and hide a
    // loss.
    Play(false);
    EXPECT_EQ(Builds(), 0);
    auto probes = Probes();
    engine::SqliteSettingsStore store(Path("data/settings.db"));
    // The stored piece decides which of the two outcomes this is; the gold, the floor's count and
    // both pads must then agree with it. Gold of 850 with no piece, or a piece with 1,000 still
    // there, fails.
    const bool built = store.GetString("HOME_ITEMS").substr(0, 2) == "1,";
    EXPECT_TRUE(built || !c.mustHoldTheBuild) << "killed after the build was stored";
    EXPECT_EQ(store.GetInt("Gold"), built ? 1000 - kPrice : 1000);
    EXPECT_EQ(store.GetInt("BuildFloor1House1"), built ? 1 : 0);
    EXPECT_EQ(probes[kPad]["active"], !built);
    EXPECT_EQ(probes[kNextPad]["active"], built);
  }
}

TEST_F(TownHouseRunTest, WalkingOntoAPadWithTooLittleGoldBuildsNothing) {
  // One short of the price, 149 against 150, the closest balance that must be refused.
  Seed(kPrice - 1);
  Play(true);
  EXPECT_EQ(Builds(), 0);
  auto probes = Probes();
  EXPECT_TRUE(probes[kPad]["active"]);
  // A piece not yet built is there at scale zero, so its probe gives a scale, unlike that of a
  // built one.
  EXPECT_EQ(probes[kModel]["scale"], nlohmann::json::array({0.0, 0.0, 0.0}));
  EXPECT_FALSE(probes[kNextPad]["active"]);
  engine::SqliteSettingsStore store(Path("data/settings.db"));
  EXPECT_EQ(store.GetInt("Gold"), kPrice - 1);
  EXPECT_EQ(store.GetString("HOME_ITEMS").substr(0, 4), "0,0,");
  EXPECT_EQ(store.GetInt("BuildFloor1House1"), 0);
}

// The second house waits for five adverts on the house list; the last one
// shows its first pad, and both stay so at the next start.
TEST_F(TownHouseRunTest, FiveAdvertsOnTheHouseListUnlockTheSecondHouseForGood) {
  constexpr const char* kHouse2Pad = "HousePad_House2_Floor_1_MainRoom_1";
  std::string script = std::string(kChooseAvatar) + "+1 tap BtnHouses\n";
  // Five taps half a second apart. The house counts them up to its five, which the label below
  // shows as "5 / 5".
  for (int advert = 0; advert < 5; ++advert) script += "+0.5 tap HouseBuy_House2\n";
  script += "+0.5 probe HouseAds_House2\n+0 probe HouseGo_House2\n+0 probe " + std::string(kHouse2Pad) + "\n+0 quit\n";
  Write("adverts.txt", script);
  // Ends with the script option, so that both runs share it and differ only in the file added.
  const std::string run = "--headless --fast --seed 1 --trace " + Path("trace.jsonl") + " --script ";
  ASSERT_EQ(Run(run + Path("adverts.txt")), 0) << Stderr();
  auto probes = Probes();
  EXPECT_EQ(probes["HouseAds_House2"]["text"], "5 / 5");
  EXPECT_TRUE(probes["HouseGo_House2"]["visible"]);
  EXPECT_TRUE(probes[kHouse2Pad]["active"]);
  {
    engine::SqliteSettingsStore store(Path("data/settings.db"));
    EXPECT_EQ(store.GetInt("ADS_PROGRESS_House2"), 5);
  }
  // The second start looks only: no advert is asked for, so what it shows comes from the save. The
  // button that asks for adverts must be gone.
  Write("look.txt",
        "0 wait scene index=1 within 10\n+1 tap BtnHouses\n+0.5 probe HouseGo_House2\n+0 probe HouseBuy_House2\n"
        "+0 probe " +
            std::string(kHouse2Pad) + "\n+0 quit\n");
  ASSERT_EQ(Run(run + Path("look.txt")), 0) << Stderr();
  probes = Probes();
  EXPECT_TRUE(probes["HouseGo_House2"]["visible"]);
  EXPECT_FALSE(probes["HouseBuy_House2"]["active"]);
  EXPECT_TRUE(probes[kHouse2Pad]["active"]);
}

TEST_F(TownHouseRunTest, TheHouseListTakesThePlayerToAHouseAndItsCloseGivesTheHudBack) {
  Write("go.txt", std::string(kChooseAvatar) +
                      "+1 tap BtnHouses\n+0.5 tap HouseGo_House2\n+0.5 probe Player\n"
                      "+0 tap HousePanelClose\n+0.5 quit\n");
  // A failure that is expected: the tap on a hidden button ends the run with code 2. The avatar
  // chosen before that is already stored, which the second script depends on.
  ASSERT_EQ(Run("--headless --fast --seed 1 --trace " + Path("trace.jsonl") + " --script " + Path("go.txt")), 2)
      << "the second house is locked, so its go button is hidden";
  Write("go.txt",  // a second start: the avatar was chosen in the first
        "0 wait scene index=1 within 10\n+1 tap BtnHouses\n+0.5 tap HouseGo_House1\n+0.5 probe Player\n"
        "+0 tap HousePanelClose\n+0.5 quit\n");
  ASSERT_EQ(Run("--headless --fast --seed 1 --trace " + Path("trace.jsonl") + " --script " + Path("go.txt")), 0)
      << Stderr();
  const nlohmann::json point = TownMarker("House1Point");
  auto probes = Probes();
  // A tenth of a metre over the ground, so the avatar was set down at the house's marker and not
  // merely sent in its direction.
  EXPECT_LE(Across(probes["Player"]["position"], point), 0.1);
  std::vector<std::pair<std::string, bool>> screens;
  for (const auto& record : Trace())
    if (record["kind"] == "screen" && (record["name"] == "HousePanel" || record["name"] == "Left"))
      screens.emplace_back(record["name"], record["shown"]);
  // The list starts shut. Opening it first takes this part of the HUD away and then shows the
  // list; closing it gives the HUD back first and then hides the list.
  EXPECT_EQ(screens,
            (std::vector<std::pair<std::string, bool>>{
                {"HousePanel", false}, {"Left", false}, {"HousePanel", true}, {"Left", true}, {"HousePanel", false}}));
}

// The taxi job picked on the board, the ride's car entered from beside it (the
// avatar stands with the car on its left after the board), and the driver's seat.
constexpr const char* kTakeTheTaxiJob =
    "0 wait screen name=SelectAvaPanel shown=true within 10\n"
    "+0.1 tap BtnConfirmAvatar\n"
    "2 tap BtnJobs\n"
    "+0 wait screen name=JobPanel shown=true within 5\n"
    "+0.5 tap JobItem_Driver\n"
    "+0 wait event name=JobEvent type=Driver within 5\n"
    "+0.5 tap BtnCloseJobPanel\n"
    "+0 wait screen name=JobPanel shown=false within 5\n";

std::vector<std::string> EventNames(const std::vector<nlohmann::json>& trace) {
  // The job events are left out, as picking a job raises them whatever becomes of the ride.
  std::vector<std::string> names;
  for (const nlohmann::json& record : trace)
    if (record["kind"] == "event" && record["name"] != "JobEvent") names.push_back(record["name"]);
  return names;
}

TEST_F(TownRunTest, AScriptWalksToAParkedCarDrivesItAndGetsOut) {
  // The same button gets the avatar into the car and out again. The overlay is probed once on each
  // side of the drive.
  Write("drive.txt", std::string(kChooseAvatar) +
                         "+1 walk-to ParkedCar1Door within 20\n"
                         "+0.5 tap CarBtn\n"
                         "+0.5 probe CarControls\n"
                         "+0 drive-to TaxiPickup1 within 60\n"
                         "+1 tap CarBtn\n"
                         "+0.5 probe Player\n"
                         "+0 probe ParkedCar1\n"
                         "+0 probe CarControls\n"
                         "+0.5 quit\n");
  ASSERT_EQ(Run("--headless --fast --seed 1 --script " + Path("drive.txt") + " --trace " + Path("trace.jsonl")), 0)
      << Stderr();
  std::vector<nlohmann::json> probes;
  for (const nlohmann::json& record : Trace())
    if (record["kind"] == "probe") probes.push_back(record);
  // In the script's order: the overlay while driving, then the avatar, the car and the overlay
  // after getting out. The checks below depend on these places.
  ASSERT_EQ(probes.size(), 4u);
  EXPECT_EQ(probes[0]["active"], true) << "the driving overlay shows once in";
  // Takes x and z from a probe and drops the height, as the distances compared are over the
  // ground.
  const auto at = [](const nlohmann::json& probe) {
    return std::pair<double, double>{probe["position"][0], probe["position"][2]};
  };
  const auto [carX, carZ] = at(probes[2]);
  const auto [avatarX, avatarZ] = at(probes[1]);
  EXPECT_LT(std::hypot(carX - 0.0, carZ - 30.0), 6.0) << "the car stands at the pickup it was driven to";
  EXPECT_EQ(probes[1]["active"], true);
  EXPECT_LT(std::hypot(avatarX - carX, avatarZ - carZ), 3.0) << "the avatar got out beside the car";
  EXPECT_EQ(probes[3]["active"], false);
}

// Seed 2's first ride starts at the pickup north of the start.
TEST_F(TownRunTest, ATaxiRidePickedOnTheBoardIsDrivenToItsEndAndCompletes) {
  // The short push to the left brings the avatar up to the car. The destination's marker is taken
  // from its pool only after the customer is in, so the script waits for that before it drives to
  // it.
  Write("taxi.txt", std::string(kTakeTheTaxiJob) +
                        "+0.5 joystick -1 0\n"
                        "+0.4 joystick 0 0\n"
                        "+0.5 tap CarBtn\n"
                        "+0.5 drive-to EffectPickUp within 90\n"
                        "+0 wait pool template=EffectDestination action=take within 30\n"  // the customer is in
                        "+0.5 drive-to EffectDestination within 150\n"
                        "+0 wait event name=JobCompletionEvent jobType=Driver within 30\n"
                        "+1 tap BtnClaim\n"
                        "+0 wait screen name=JobCompletePanel shown=false within 5\n"
                        "+0.5 probe CarControls\n"
                        "+0 probe JoyStick\n"
                        "+3 quit\n");
  ASSERT_EQ(Run("--headless --fast --seed 2 --script " + Path("taxi.txt") + " --trace " + Path("trace.jsonl")), 0)
      << Stderr();
  // The pickup's zone stays in the street: a route back past it enters it again, which the ride ignores.
  std::map<std::string, int> entered;
  for (const auto& record : Trace())
    if (record["kind"] == "event" && record["name"] == "OnPlayerEnteredTrigger")
      entered[record["MissionTriggerType"].get<std::string>()] += 1;
  EXPECT_GE(entered["Pickup"], 1);
  // Once only: entering the destination ends the ride, so a second entry would mean that it had
  // not been closed.
  EXPECT_EQ(entered["Destination"], 1);
  int salary = -1;
  for (const auto& record : Trace())
    if (record["kind"] == "event" && record["name"] == "JobCompletionEvent") salary = record["salary"].get<int>();
  // The starting value of -1 shows a ride that did not complete, and a pay of 0 is refused too,
  // since the comparison with the stored gold would then prove nothing.
  ASSERT_GT(salary, 0);
  std::map<std::string, bool> shown;
  for (const auto& record : Trace())
    if (record["kind"] == "probe") shown[record["name"]] = record["active"].get<bool>();
  EXPECT_TRUE(shown["CarControls"]) << "the claim gives a driver the driving controls back";
  EXPECT_FALSE(shown["JoyStick"]);
  engine::SqliteSettingsStore store(Path("data/settings.db"));
  EXPECT_EQ(store.GetInt("Gold"), salary) << "the ride's pay, claimed once";
  EXPECT_GT(JobProgressText::Read(store.GetString("job_progress"))[JobType::Driver].Experience, 0);
}

TEST_F(TownRunTest, ATaxiRideLeftToRunOutPaysNothingAndTheNextComesLater) {
  // The first wait ends when the customer goes back to the pool, which is the ride running out.
  // The second ends when the next ride takes one. The mission box is probed after each.
  Write("late.txt", std::string(kTakeTheTaxiJob) +
                        "+0 wait pool template=BotCustomer action=return within 150\n"
                        "+0 probe MissionHolder\n"
                        "+0 wait pool template=BotCustomer action=take within 65\n"
                        "+0.5 probe MissionHolder\n"
                        "+0 quit\n");
  ASSERT_EQ(Run("--headless --fast --seed 1 --script " + Path("late.txt") + " --trace " + Path("trace.jsonl")), 0)
      << Stderr();
  std::vector<bool> shown;
  double failedAt = 0.0;
  double nextAt = 0.0;
  for (const nlohmann::json& record : Trace()) {
    if (record["kind"] == "probe") shown.push_back(record["active"]);
    // Later records overwrite earlier ones. With a take, a return and a second take, nextAt ends
    // as the time of the second take, the start of the next ride, and failedAt as the return
    // before it.
    if (record["kind"] == "pool" && record["template"] == "BotCustomer")
      (record["action"] == "return" ? failedAt : nextAt) = record["time"];
  }
  EXPECT_EQ(shown, (std::vector<bool>{false, true}));
  EXPECT_GE(nextAt - failedAt, 30.0);
  // The next ride comes 30 to 60 s after the failed one; the tenth allows for the frame in which
  // it is noticed.
  EXPECT_LE(nextAt - failedAt, 60.0 + 0.1);
  const std::vector<std::string> events = EventNames(Trace());
  EXPECT_EQ(std::count(events.begin(), events.end(), "JobCompletionEvent"), 0);
}

namespace {

// Stands a moment for the townsfolk to come out, then taps the first walker the camera shows.
constexpr const char* kTapAnAlly = "+4 tap-object Ally_Moving_*\n";

// The settings store the run left behind.
std::string StoredText(const std::string& file, const std::string& key) {
  engine::SqliteSettingsStore store(file);
  return store.GetString(key, "");
}

TEST_F(TownRunTest, ANameTypedInTheProfileIsStoredCleanAndShownOnTheHud) {
  // The first name is typed and then left for the flag tab; the second is typed and the profile
  // closed straight away. Neither is confirmed by a button of its own, so leaving the field must
  // be enough.
  Write("script.txt", std::string(kChooseAvatar) +
                          "+0.5 tap BtnProfile\n"
                          "+0.2 tap BtnEditName\n"
                          "+0.1 type InputName Mia Rose\n"
                          "+0.1 probe InputName\n"
                          "+0.2 tap TabFlag\n"
                          "+0.2 tap Flag_Vietnam\n"
                          "+0.2 tap TabProfile\n"
                          "+0.2 tap BtnEditName\n"
                          "+0.1 type InputName <b>Bo</b>\n"
                          "+0.2 tap BtnCloseProfile\n"
                          "+0.2 probe TextName\n"
                          "+0.5 quit\n");
  ASSERT_EQ(Run("--headless --fast --seed 1 --script " + Path("script.txt") + " --trace " + Path("trace.jsonl")), 0)
      << Stderr();
  std::vector<std::string> names;
  for (const auto& record : Trace())
    if (record["kind"] == "probe") names.push_back(record["text"]);
  // The first text is read from the input field and the second from the HUD, after the profile has
  // been closed.
  EXPECT_EQ(names, (std::vector<std::string>{"Mia Rose", "<b>Bo</b>"})) << "markup is shown as typed";
  EXPECT_EQ(StoredText(Path("data/settings.db"), "NamePlayer"), "<b>Bo</b>");
  engine::SqliteSettingsStore store(Path("data/settings.db"));
  EXPECT_EQ(store.GetInt("FlagType", -1), 184) << "Vietnam, saved with the profile";
}

// How much of an image its commonest colour covers (the sky, for a view of dots on the sky).
double CommonestColourShare(const engine::PngCodec::Image& image) {
  // The image must have at least one pixel, as the count is divided by here and at the end.
  const std::size_t count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  // Bytes per pixel, worked out from the data: 262,144 bytes for 256 by 256 pixels give 4. The
  // colour is taken from the first three, so a fourth is stepped over.
  const std::size_t stride = image.pixels.size() / count;
  std::map<std::array<std::uint8_t, 3>, std::size_t> colours;
  for (std::size_t i = 0; i < image.pixels.size(); i += stride)
    ++colours[{image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]}];
  std::size_t most = 0;
  for (const auto& [colour, pixels] : colours) most = std::max(most, pixels);
  // Between 0 and 1: an image in a single colour gives 1, and one where half the pixels share the
  // commonest colour gives 0.5.
  return static_cast<double>(most) / static_cast<double>(count);
}

// A townsperson tapped on screen becomes a contact, portrait and all; the next start brings it back into town.
TEST_F(TownRunTest, BefriendingATappedAllyStoresAContactWithItsPortrait) {
  Write("script.txt", std::string(kChooseAvatar) + kTapAnAlly +
                          "+0.3 tap BtnAddContact\n"
                          "+0.5 tap BtnContacts\n"
                          "+0.5 quit\n");
  ASSERT_EQ(Run("--headless --fast --seed 1 --script " + Path("script.txt") + " --trace " + Path("trace.jsonl")), 0)
      << Stderr();
  engine::SqliteSettingsStore store(Path("data/settings.db"));
  // The contacts are stored as a count and a numbered list of names, and the other details under
  // keys that end in the name. The name is therefore read first and must not be empty.
  ASSERT_EQ(store.GetInt("contacts_Count", 0), 1);
  const std::string name = store.GetString("contacts_0", "");
  ASSERT_FALSE(name.empty());
  EXPECT_FALSE(store.GetString("contacts_FlagId_" + name, "").empty()) << "a flag of the game";
  // The portrait is a PNG kept as Base64 text in the settings. Both steps back are asserted,
  // because the size and colour checks need an image that was really decoded.
  const auto png = engine::Base64::Decode(store.GetString("contacts_Avatar_" + name, ""));
  ASSERT_TRUE(png.has_value());
  const engine::PngCodec::Decoded portrait = engine::PngCodec::Decode(*png, 256, 256);
  ASSERT_TRUE(portrait.ok) << portrait.error;
  EXPECT_EQ(portrait.image.width, 256);
  EXPECT_EQ(portrait.image.height, 256);
  EXPECT_LT(CommonestColourShare(portrait.image), 0.6) << "the town drawn round the ally, not dots on the sky";
  bool rowShown = false;
  // The contacts screen must have opened at some time in the run; the stored contact alone would
  // not show that.
  for (const auto& record : Trace())
    if (record["kind"] == "screen" && record["name"] == "ConTactPanel" && record["shown"] == true) rowShown = true;
  EXPECT_TRUE(rowShown);
}

}  // namespace

// A player who has chosen an avatar, in a town whose first litter pile comes 30 s after the start.
class TownPickupRunTest : public TownRunTest {
 protected:
  void Seed(int gold, int gems) { TownRun::Seed({{"Gold", gold}, {"Gem", gems}, {"HasSelectedAvatar", 1}}); }
  // Adds the wait for the town in front and the quit at the end, so the steps passed in start at
  // the town's first moment. An assertion that fails here leaves this function only, and the test
  // goes on to its own checks.
  void Play(const std::string& steps, const std::string& environment = "") {
    Write("pickup.txt", "0 wait scene index=1 within 10\n" + steps + "+0.5 quit\n");
    ASSERT_EQ(Run("--headless --fast --seed 1 --script " + Path("pickup.txt") + " --trace " + Path("trace.jsonl"),
                  environment),
              0)
        << Stderr();
  }
  // Gold plus gems, as stored.
  int Wealth() const {
    engine::SqliteSettingsStore store(Path("data/settings.db"));
    return store.GetInt("Gold") + store.GetInt("Gem");
  }
};

TEST_F(TownPickupRunTest, ALitterPileTappedPaysItsRewardAndCountsInTheStatistics) {
  // Starts from nothing, so whatever is stored afterwards is the pile's reward.
  Seed(0, 0);
  // The pile appears when it is taken from its pool and is collected when it goes back. The 40 s
  // of the first wait cover the 30 s before the first one comes.
  Play(
      "+0 wait pool template=Trash action=take within 40\n"
      "+0.5 walk-to Trash within 60\n"
      "+0.5 tap-object Trash\n"
      "+0 wait pool template=Trash action=return within 3\n");
  EXPECT_GT(Wealth(), 0);
  engine::SqliteSettingsStore store(Path("data/settings.db"));
  EXPECT_EQ(store.GetInt("GarbageRemove"), 1);
}

// The chest that drops 30 s after the start, walked into: its screen shows the gold and gems drawn, and the button
// taken pays them, or twice that after the advert, into the store and counts the chest. Neither advert of the chest
// shows anything, even with the advert service running.
TEST_F(TownPickupRunTest, AChestWalkedIntoOpensItsScreenAndPaysWhatItShows) {
  struct Case {
    const char* button;
    // How many times the amounts shown are paid: once for the plain button and twice for the one
    // with the advert.
    int times;
    const char* environment;
  };
  for (const Case& taken :
       {Case{"ChestClaim", 1, "env -u TOWN_AD_SDK_KEY "}, Case{"ChestDouble", 2, "TOWN_AD_SDK_KEY=e2e-key "}}) {
    SCOPED_TRACE(taken.button);
    // Each case starts without a save. Gold or a chest count left by the first case would
    // otherwise spoil the second one's exact comparisons.
    ForgetTheSave();
    Seed(0, 0);
    Play(
        "+0 wait pool template=Chest action=take within 40\n+0.5 walk-to Chest within 60\n"
        "+0.5 probe ChestCashText\n+0 probe ChestGemsText\n+0.2 tap " +
            std::string(taken.button) + "\n+0 wait pool template=Chest action=return within 3\n",
        taken.environment);
    std::vector<std::string> screen;  // the chest screen once the chest is down
    std::map<std::string, int> amounts;
    std::vector<std::string> placements;
    bool dropped = false;
    for (const auto& record : Trace()) {
      const std::string kind = record["kind"];
      // Set when the chest comes down, so that the panel's hidden line from the start is not taken
      // for part of the opening.
      dropped = dropped || (kind == "pool" && record["template"] == "Chest");
      if (dropped && kind == "screen" && record["name"] == "TreasureChestPanel")
        screen.push_back(record["shown"].get<bool>() ? "shown" : "hidden");
      if (kind == "probe") amounts[record["name"]] = std::stoi(record["text"].get<std::string>());
      if (kind == "ad") placements.push_back(record["placement"]);
    }
    EXPECT_EQ(screen, (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_GT(amounts["ChestCashText"] + amounts["ChestGemsText"], 0);
    // Only these two placements are looked for; with the service running, other adverts may be in
    // the trace.
    EXPECT_EQ(std::count(placements.begin(), placements.end(), "chest"), 0);
    EXPECT_EQ(std::count(placements.begin(), placements.end(), "onreward"), 0);
    const engine::SqliteSettingsStore store = Store();
    // A chest that shows 20 must leave 20 after the plain button and 40 after the other. The
    // multiplier applies to the gold and to the gems alike.
    EXPECT_EQ(store.GetInt("Gold"), amounts["ChestCashText"] * taken.times);
    EXPECT_EQ(store.GetInt("Gem"), amounts["ChestGemsText"] * taken.times);
    EXPECT_EQ(store.GetInt("ChestOpened"), 1);
  }
}

// Which gun stands at which of the map's gun spots is drawn at the start: a first run reads it, a second walks, gun
// out, into the first one sold for gold with exactly its price in the store.
TEST_F(TownPickupRunTest, AGunBoughtOnTheMapIsOwnedAndTheOneInTheAvatarsHands) {
  const auto gunsOnTheMap = [this] {  // by spot, in the layout's order
    std::vector<std::string> guns;
    for (const auto& record : Trace()) {
      const std::string name = record.value("template", "");
      // The prefix GunReward_ is ten characters long, so what is left is the gun's own name:
      // GunReward_Gun2 gives Gun2.
      if (record["kind"] == "pool" && name.rfind("GunReward_", 0) == 0) guns.push_back(name.substr(10));
    }
    return guns;
  };
  // The first run has no gold and walks nowhere; it is there to learn which gun stands where.
  Seed(0, 0);
  Play("+1 probe Player\n");
  const std::vector<std::string> guns = gunsOnTheMap();
  std::ifstream in(std::string(TOWN_SOURCE_DIR) + "/content/rifles.json");
  const nlohmann::json rows = nlohmann::json::parse(in)["rawRifleDatas"];
  std::size_t spot = 0, row = 0;
  const auto forGold = [&](std::size_t at) {
    // Leaves row at the gun's place in the table, or at the table's size if it is not listed. The
    // search below stops at the first spot that fits, so row still belongs to that spot
    // afterwards.
    for (row = 0; row < rows.size() && rows[row]["GunType"] != guns[at]; ++row) {
    }
    // The size is tested first, so a gun missing from the table is passed over and not read past
    // the end.
    return row < rows.size() && rows[row]["BuyType"] == "Dolla";
  };
  while (spot < guns.size() && !forGold(spot)) ++spot;
  // Has to come before the spot and the row are used, as both would lie outside their lists if no
  // gun fitted.
  ASSERT_LT(spot, guns.size()) << "no gun on the map is sold for gold with this seed";
  const std::string gun = guns[spot];
  const int price = rows[row]["Dolla"];

  ForgetTheSave();
  // Exactly the price, so the purchase must be allowed with nothing to spare and must leave a
  // balance of 0.
  Seed(price, 0);
  // The spots in the town are numbered from 1 and the list from 0, so the first spot is
  // PickupGun1.
  Play("+1 tap BtnGun\n+0.5 walk-to PickupGun" + std::to_string(spot + 1) + " within 60\n+1 probe Player/Gun_" + gun +
       "\n+0 probe Player/Gun_Gun1\n+0 probe GunReward_" + gun + "_SceneSource\n");
  // The plan rests on both runs placing the guns alike. If they did not, the walk would have led
  // to another gun, and this check tells that apart from a failed purchase.
  EXPECT_EQ(gunsOnTheMap(), guns);
  std::map<std::string, bool> active;
  for (const auto& record : Trace())
    if (record["kind"] == "probe") active[record["name"]] = record["active"].get<bool>();
  EXPECT_TRUE(active["Player/Gun_" + gun]);
  EXPECT_FALSE(active["Player/Gun_Gun1"]);
  EXPECT_FALSE(active["GunReward_" + gun + "_SceneSource"]);  // the pick-up is gone once its gun is owned
  const engine::SqliteSettingsStore store = Store();
  EXPECT_EQ(store.GetInt("Gold"), 0);
  EXPECT_EQ(store.GetInt("Unlock_Gun_" + gun), 1);
  EXPECT_EQ(store.GetInt("id_g"), static_cast<int>(row));  // the table's rows are in gun order
  EXPECT_EQ(store.GetInt("Cup"), rows[row]["Cup"].get<int>());
}
