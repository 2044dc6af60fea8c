#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Runs the built game in a scratch folder of its own.
class TownRunTest : public ::testing::Test {
 protected:
  TownRunTest() : dir_(fs::temp_directory_path() / ("town-run-" + std::to_string(::getpid()) + "-" + Name())) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~TownRunTest() override { fs::remove_all(dir_); }

  static std::string Name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

  // A run that hangs is cut off after a minute and counts as a failure.
  int Run(const std::string& args) {
    const std::string command = "timeout 60 " + std::string(TOWN_BINARY) + " " + args + " --data " + (dir_ / "data").string() +
                                " 2>" + (dir_ / "stderr.txt").string();
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string Stderr() const {
    std::ifstream in(dir_ / "stderr.txt");
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void Write(const std::string& name, const std::string& text) const { std::ofstream(dir_ / name) << text; }
  std::vector<nlohmann::json> Trace() const {
    std::vector<nlohmann::json> records;
    std::ifstream in(dir_ / "trace.jsonl");
    for (std::string line; std::getline(in, line);) records.push_back(nlohmann::json::parse(line));
    return records;
  }

 private:
  fs::path dir_;
};

TEST_F(TownRunTest, AFastHeadlessRunLoadsTheTwoScenesAndQuits) {
  ASSERT_EQ(Run("--headless --fast --seconds 30 --seed 1 --trace " + Path("trace.jsonl")), 0) << Stderr();
  std::vector<int> scenes;
  for (const auto& record : Trace()) {
    ASSERT_TRUE(record.contains("frame") && record.contains("time") && record.contains("kind"));
    if (record["kind"] == "scene") scenes.push_back(record["index"].get<int>());
  }
  EXPECT_EQ(scenes, (std::vector<int>{0, 1}));
}

TEST_F(TownRunTest, AScriptedQuitEndsARunThatHasNoTimeLimit) {
  Write("script.txt", "0.5 pause\n0.6 resume\n0.7 focus lost\n0.8 focus regained\n1 quit\n");
  EXPECT_EQ(Run("--headless --fast --script " + Path("script.txt")), 0) << Stderr();
}

TEST_F(TownRunTest, TheShippedScriptWaitsForTheTownThenProbesItAndQuits) {
  const std::string script = std::string(TOWN_SOURCE_DIR) + "/content/scripts/follow-the-start.txt";
  ASSERT_EQ(Run("--headless --fast --seed 1 --script " + script + " --trace " + Path("trace.jsonl")), 0) << Stderr();
  double townLoaded = -1;
  std::vector<nlohmann::json> probes;
  for (const auto& record : Trace()) {
    if (record["kind"] == "scene" && record["index"] == 1) townLoaded = record["time"].get<double>();
    if (record["kind"] == "probe") probes.push_back(record);
  }
  ASSERT_GE(townLoaded, 0.0);
  ASSERT_EQ(probes.size(), 1u);
  EXPECT_EQ(probes[0]["name"], "GameManager");
  EXPECT_EQ(probes[0]["active"], true);
  EXPECT_EQ(probes[0]["position"].size(), 3u);
  EXPECT_GE(probes[0]["time"].get<double>(), townLoaded + 0.5);
  EXPECT_LT(probes[0]["time"].get<double>(), townLoaded + 0.6);
  // Without a trace file the wait still sees the trace.
  EXPECT_EQ(Run("--headless --fast --seed 1 --script " + script), 0) << Stderr();
}

TEST_F(TownRunTest, AWaitThatIsNeverAnsweredExitsTwoNamingTheLine) {
  Write("wait.txt", "0.5 pause\n+0 resume\n1 wait review step=launch within 2\n");
  EXPECT_EQ(Run("--headless --fast --script " + Path("wait.txt")), 2);
  EXPECT_NE(Stderr().find("script line 3: waited 2 s for a trace line 'review "
                          "step=launch': 1 wait review step=launch "
                          "within 2"),
            std::string::npos)
      << Stderr();
}

TEST_F(TownRunTest, BadInputExitsWithTwoAndSaysWhy) {
  EXPECT_EQ(Run("--headless --bogus"), 2);
  EXPECT_NE(Stderr().find("unknown option '--bogus'"), std::string::npos);
  Write("bad.txt", "0 pause\n1 dance\n");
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
  EXPECT_EQ(Run("--headless --fast --seconds 2 --screen 1280x720 --script " + Path("touch.txt")), 0) << Stderr();
}

}  // namespace
