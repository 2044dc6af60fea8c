#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Runs the built town binary headless and fast; keeps its exit code and output.
class TownRun : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::temp_directory_path() /
          ("town-run-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  int Run(const std::string& script, const std::string& extra = "") {
    const std::filesystem::path scriptFile = dir / "run.script";
    std::ofstream(scriptFile) << script;
    const std::filesystem::path outFile = dir / "out.txt";
    const std::string command = std::string(TOWN_BINARY) + " --headless --fast --seconds 3 --data " +
                                (dir / "data").string() + " --script " + scriptFile.string() + " " + extra + " > " +
                                outFile.string() + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(outFile);
    std::stringstream text;
    text << in.rdbuf();
    output = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::filesystem::path dir;
  std::string output;
};

TEST_F(TownRun, TappingAMissingWidgetExitsTwoNamingTheLine) {
  EXPECT_EQ(Run("# start-up\n0.5 key down w\n1 tap NoSuchButton\n"), 2);
  EXPECT_NE(output.find("script line 3: no active, visible widget named 'NoSuchButton': 1 tap NoSuchButton"),
            std::string::npos)
      << output;
}

TEST_F(TownRun, ABadScreenSizeIsRefusedAndAGoodOneRuns) {
  EXPECT_EQ(Run("", "--screen 0x0"), 2);
  EXPECT_NE(output.find("--screen needs WIDTHxHEIGHT"), std::string::npos) << output;
  EXPECT_EQ(Run("0.5 touch down 1 10 10\n1 touch up 1\n", "--screen 1280x720"), 0) << output;
}

}  // namespace
