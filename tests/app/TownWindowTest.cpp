#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/GoldenImage.h"
#include "support/TempFolder.h"

namespace {

// Runs the built game in a scratch folder, with the environment given before
// the command (to take the display away or name a video driver).
class TownWindowRun : public ::testing::Test {
 protected:
  int Run(const std::string& environment, const std::string& args) {
    const std::string command = "timeout 60 env " + environment + " " + TOWN_BINARY + " " + args + " --data " +
                                folder.File("data") + " 2>" + folder.File("stderr.txt");
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Stderr() const {
    std::ifstream in(folder.File("stderr.txt"));
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::string Script(const std::string& text) const {
    std::ofstream(folder.File("script.txt")) << text;
    return folder.File("script.txt");
  }

  static constexpr const char* kNoDisplay = "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
  enginetest::TempFolder folder;
};

TEST_F(TownWindowRun, WithNoDisplayTheGameSaysSoInOneLineAndRunsHeadless) {
  EXPECT_EQ(Run(kNoDisplay, "--fast --seconds 2"), 0);
  EXPECT_EQ(Stderr(), "town: no display; running headless\n");
}

TEST_F(TownWindowRun, AScreenshotWithoutAWindowIsAWarningAndTheRunGoesOn) {
  const std::string shot = folder.File("shot.png");
  EXPECT_EQ(Run("", "--headless --fast --seconds 2 --trace " + folder.File("trace.jsonl") + " --script " +
                        Script("1 screenshot " + shot + "\n")),
            0);
  std::ifstream trace(folder.File("trace.jsonl"));
  const std::string logged{std::istreambuf_iterator<char>(trace), {}};
  EXPECT_NE(logged.find("\"warning\",\"text\":\"Screenshot: no window; " + shot + " not written\""), std::string::npos)
      << logged.substr(0, 2000);
  EXPECT_FALSE(std::filesystem::exists(shot));
}

using WindowTownTest = TownWindowRun;

TEST_F(WindowTownTest, TheTownMatchesItsGoldenImage) {
  const std::string shot = folder.File("town.png");
  ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                "--fast --seed 1 --screen 640x360 --script " + Script("2 screenshot " + shot + "\n2.5 quit\n")),
            0)
      << Stderr();
  if (Stderr().find("running headless") != std::string::npos) GTEST_SKIP() << Stderr();
  EXPECT_TRUE(enginetest::GoldenImage::Matches("town", shot));
}

// The gun tapped: the aim and the shoot button show, the hint stays until the first shot.
TEST_F(WindowTownTest, TheHudInShootingModeMatchesItsGoldenImage) {
  const std::string shot = folder.File("hud.png");
  ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                "--fast --seed 1 --screen 960x540 --script " +
                    Script("1.5 tap BtnGun\n2 screenshot " + shot + "\n2.5 quit\n")),
            0)
      << Stderr();
  if (Stderr().find("running headless") != std::string::npos) GTEST_SKIP() << Stderr();
  EXPECT_TRUE(enginetest::GoldenImage::Matches("hud", shot));
}

TEST_F(WindowTownTest, TheOpenJobBoardMatchesItsGoldenImage) {
  const std::string shot = folder.File("jobboard.png");
  ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                "--fast --seed 1 --screen 640x360 --script " +
                    Script("2 tap BtnJobs\n2.5 tap JobItem_Driver\n3 screenshot " + shot + "\n3.5 quit\n")),
            0)
      << Stderr();
  if (Stderr().find("running headless") != std::string::npos) GTEST_SKIP() << Stderr();
  EXPECT_TRUE(enginetest::GoldenImage::Matches("jobboard", shot));
}

// In the parked car, rolling: the driving overlay in place of the HUD's controls, the camera behind the car.
TEST_F(WindowTownTest, TheDrivingHudMatchesItsGoldenImage) {
  const std::string shot = folder.File("driving.png");
  ASSERT_EQ(
      Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
          "--fast --seed 1 --screen 960x540 --script " +
              Script("1 walk-to ParkedCar1Door within 20\n+0.5 tap CarBtn\n+0.5 press BtnThrottle\n+1 screenshot " +
                     shot + "\n+0.5 quit\n")),
      0)
      << Stderr();
  if (Stderr().find("running headless") != std::string::npos) GTEST_SKIP() << Stderr();
  EXPECT_TRUE(enginetest::GoldenImage::Matches("driving", shot));
}

}  // namespace
