#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "engine/store/SqliteSettingsStore.h"
#include "support/GoldenImage.h"
#include "support/TownRun.h"

namespace {

using enginetest::kChooseAvatar;

// Runs the built game in a scratch folder, with the environment given before
// the command (to take the display away or name a video driver).
class TownWindowRun : public enginetest::TownRun {
 protected:
  int Run(const std::string& environment, const std::string& args) const {
    return TownRun::Run(args, "env " + environment, 120);
  }
  // A returning player's store: the avatar chosen, and this much gold.
  void SeedReturningPlayer(int gold) const { Seed({{"Gold", gold}, {"HasSelectedAvatar", 1}}); }
  static constexpr const char* kNoDisplay = "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";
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
  const std::string logged = Read("trace.jsonl");
  EXPECT_NE(logged.find("\"warning\",\"text\":\"Screenshot: no window; " + shot + " not written\""), std::string::npos)
      << logged.substr(0, 2000);
  EXPECT_FALSE(std::filesystem::exists(shot));
}

using WindowTownTest = TownWindowRun;

TEST_F(WindowTownTest, TheTownMatchesItsGoldenImage) {
  const std::string shot = folder.File("town.png");
  ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                "--fast --seed 1 --screen 640x360 --script " +
                    Script(kChooseAvatar + std::string("2 screenshot ") + shot + "\n2.5 quit\n")),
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
                    Script(kChooseAvatar + std::string("1.5 tap BtnGun\n2 screenshot ") + shot + "\n2.5 quit\n")),
            0)
      << Stderr();
  if (Stderr().find("running headless") != std::string::npos) GTEST_SKIP() << Stderr();
  EXPECT_TRUE(enginetest::GoldenImage::Matches("hud", shot));
}

TEST_F(WindowTownTest, TheOpenJobBoardMatchesItsGoldenImage) {
  const std::string shot = folder.File("jobboard.png");
  ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                "--fast --seed 1 --screen 640x360 --script " +
                    Script(kChooseAvatar + std::string("2 tap BtnJobs\n2.5 tap JobItem_Driver\n3 screenshot ") + shot +
                           "\n3.5 quit\n")),
            0)
      << Stderr();
  if (Stderr().find("running headless") != std::string::npos) GTEST_SKIP() << Stderr();
  EXPECT_TRUE(enginetest::GoldenImage::Matches("jobboard", shot));
}

// Mid-song on the first mission's stage: notes falling in the four lanes, the score and the song's bar. The
// townsfolk share the seeded generator, so the stage is read from a first run that takes the job and stops;
// this seed's is near the start, which keeps the rendered walk short.
TEST_F(WindowTownTest, TheDanceScreenMidSongMatchesItsGoldenImage) {
  const std::string shot = folder.File("dance.png");
  const std::string takeTheJob =
      std::string(kChooseAvatar) + "2 tap BtnJobs\n+0.5 tap JobItem_Dancer\n+0.3 tap BtnCloseJobPanel\n";
  const std::string window = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy";
  const std::string stage = ReadTheMissionPlace("DancerMissionManager", [&] {
    return Run(window, "--fast --seed 5 --screen 640x360 --trace " + Path("trace.jsonl") + " --script " +
                           Script(takeTheJob + "+0.5 quit\n"));
  });
  if (Stderr().find("running headless") != std::string::npos) GTEST_SKIP() << Stderr();
  ASSERT_FALSE(stage.empty());
  ASSERT_EQ(Run(window, "--fast --seed 5 --screen 640x360 --script " +
                            Script(takeTheJob + "+0.5 walk-to DanceStage" + stage +
                                   " within 60\n+0.5 tap TakeJobBtn\n"
                                   "+0 wait event name=DanceJobStartedEvent within 5\n+6 screenshot " +
                                   shot + "\n+0.5 quit\n")),
            0)
      << Stderr();
  EXPECT_TRUE(enginetest::GoldenImage::Matches("dance", shot));
}

struct ShopShot {
  const char* golden;
  const char* script;  // what opens the screen, before the screenshot at 3
};

void PrintTo(const ShopShot& shot, std::ostream* os) { *os << shot.golden; }

class WindowShopTest : public TownWindowRun, public ::testing::WithParamInterface<ShopShot> {};

// Each shop opened from the HUD on a fresh profile: only the free items are owned, the worn ones lit.
TEST_P(WindowShopTest, TheOpenShopMatchesItsGoldenImage) {
  const std::string shot = folder.File(std::string(GetParam().golden) + ".png");
  ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                "--fast --seed 1 --screen 960x540 --script " +
                    Script(kChooseAvatar + std::string(GetParam().script) + "3 screenshot " + shot + "\n3.5 quit\n")),
            0)
      << Stderr();
  if (Stderr().find("running headless") != std::string::npos) GTEST_SKIP() << Stderr();
  EXPECT_TRUE(enginetest::GoldenImage::Matches(GetParam().golden, shot));
}

INSTANTIATE_TEST_SUITE_P(WindowShops, WindowShopTest,
                         ::testing::Values(ShopShot{"skinshop", "2 tap BtnSkinShop\n2.5 tap TabBalo\n"},
                                           ShopShot{"inventory", "2 tap BtnInventory\n"},
                                           ShopShot{"danceshop", "2 tap BtnShopAnimation\n"}),
                         [](const auto& info) { return std::string(info.param.golden); });

// A taxi mission's completion, raised by the test hook, once its bar has filled.
TEST_F(WindowTownTest, TheJobCompletionScreenMatchesItsGoldenImage) {
  const std::string shot = folder.File("jobcomplete.png");
  ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TOWN_TEST_HOOKS=1",
                "--fast --seed 1 --screen 640x360 --script " +
                    Script(kChooseAvatar + std::string("2 complete-job Driver 150 50\n4 screenshot ") + shot +
                           "\n4.5 quit\n")),
            0)
      << Stderr();
  if (Stderr().find("running headless") != std::string::npos) GTEST_SKIP() << Stderr();
  EXPECT_TRUE(enginetest::GoldenImage::Matches("jobcomplete", shot));
}

TEST_F(WindowTownTest, TheNoInternetScreenMatchesItsGoldenImage) {
  SeedReturningPlayer(0);
  const std::string shot = folder.File("nointernet.png");
  ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                "--fast --seed 1 --screen 640x360 --device network=none --script " +
                    Script("2 screenshot " + shot + "\n2.5 quit\n")),
            0)
      << Stderr();
  if (Stderr().find("running headless") != std::string::npos) GTEST_SKIP() << Stderr();
  EXPECT_TRUE(enginetest::GoldenImage::Matches("nointernet", shot));
}

// Gold enough for the first house piece, walked onto: the piece stands beside
// the avatar, the next pad shows green with its price, a kitchen pad behind.
TEST_F(WindowTownTest, AFirstBuiltHousePieceWithTheNextPadsMatchesItsGoldenImage) {
  SeedReturningPlayer(1000);
  const std::string shot = folder.File("house.png");
  ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                "--fast --seed 1 --screen 640x360 --script " +
                    Script("0 wait scene index=1 within 10\n+1 walk-to HousePad_House1_Floor_1_Entrance_1 within 40\n"
                           "+2 screenshot " +
                           shot + "\n+0.5 quit\n")),
            0)
      << Stderr();
  if (Stderr().find("running headless") != std::string::npos) GTEST_SKIP() << Stderr();
  EXPECT_TRUE(enginetest::GoldenImage::Matches("house", shot));
}

// A new player's list: the first house free to go to, the second locked behind its adverts.
TEST_F(WindowTownTest, TheHouseListMatchesItsGoldenImage) {
  const std::string shot = folder.File("houses.png");
  ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                "--fast --seed 1 --screen 640x360 --script " +
                    Script(kChooseAvatar + std::string("2 tap BtnHouses\n3 screenshot ") + shot + "\n3.5 quit\n")),
            0)
      << Stderr();
  if (Stderr().find("running headless") != std::string::npos) GTEST_SKIP() << Stderr();
  EXPECT_TRUE(enginetest::GoldenImage::Matches("houses", shot));
}

}  // namespace

namespace {

// A moment into the start: the bar has begun to fill and the town is not loaded yet.
TEST_F(WindowTownTest, TheLoadingScreenMatchesItsGoldenImage) {
  const std::string shot = folder.File("loading.png");
  ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                "--fast --seed 1 --screen 640x360 --device remote-config=never --script " +
                    Script("3 screenshot " + shot + "\n3.5 quit\n")),
            0)
      << Stderr();
  if (Stderr().find("running headless") != std::string::npos) GTEST_SKIP() << Stderr();
  EXPECT_TRUE(enginetest::GoldenImage::Matches("loading", shot));
}

}  // namespace

namespace {

// A new player's start, with the female avatar tapped: its highlight lit, the male one's out.
TEST_F(WindowTownTest, TheAvatarChoiceMatchesItsGoldenImage) {
  const std::string shot = folder.File("avatar.png");
  ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                "--fast --seed 1 --screen 640x360 --script " +
                    Script("0 wait screen name=SelectAvaPanel shown=true within 10\n+0.5 tap AvaItem_Female\n"
                           "+0.5 screenshot " +
                           shot + "\n+0.5 quit\n")),
            0)
      << Stderr();
  if (Stderr().find("running headless") != std::string::npos) GTEST_SKIP() << Stderr();
  EXPECT_TRUE(enginetest::GoldenImage::Matches("avatar", shot));
}

// The settings opened from the HUD with the music switched off: its icon shows it off, the others on.
TEST_F(WindowTownTest, TheSettingsMatchItsGoldenImage) {
  const std::string shot = folder.File("settings.png");
  ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                "--fast --seed 1 --screen 640x360 --script " +
                    Script(kChooseAvatar + std::string("+0.5 tap BtnSettings\n+0.5 tap BtnMusic\n+0.5 screenshot ") +
                           shot + "\n+0.5 quit\n")),
            0)
      << Stderr();
  if (Stderr().find("running headless") != std::string::npos) GTEST_SKIP() << Stderr();
  EXPECT_TRUE(enginetest::GoldenImage::Matches("settings", shot));
}

TEST_F(WindowTownTest, TheOpenLeaderboardMatchesItsGoldenImage) {
  const std::string shot = folder.File("leaderboard.png");
  ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                "--fast --seed 1 --screen 960x540 --script " +
                    Script(kChooseAvatar + std::string("2 tap BtnLeaderboard\n3.5 screenshot ") + shot + "\n4 quit\n")),
            0)
      << Stderr();
  if (Stderr().find("running headless") != std::string::npos) GTEST_SKIP() << Stderr();
  EXPECT_TRUE(enginetest::GoldenImage::Matches("leaderboard", shot));
}

// In the parked car, rolling: the driving overlay in place of the HUD's controls, the camera behind the car.
TEST_F(WindowTownTest, TheDrivingHudMatchesItsGoldenImage) {
  const std::string shot = folder.File("driving.png");
  ASSERT_EQ(
      Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
          "--fast --seed 1 --screen 960x540 --script " +
              Script(std::string(kChooseAvatar) +
                     "1 walk-to ParkedCar1Door within 20\n+0.5 tap CarBtn\n+0.5 press BtnThrottle\n+1 screenshot " +
                     shot + "\n+0.5 quit\n")),
      0)
      << Stderr();
  if (Stderr().find("running headless") != std::string::npos) GTEST_SKIP() << Stderr();
  EXPECT_TRUE(enginetest::GoldenImage::Matches("driving", shot));
}

TEST_F(WindowTownTest, TheProfileAndItsFlagsMatchTheirGoldenImages) {
  const std::string profile = folder.File("profile.png");
  const std::string flags = folder.File("profileflags.png");
  ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                "--fast --seed 1 --screen 960x540 --script " +
                    Script(kChooseAvatar + std::string("+0.5 tap BtnProfile\n+0.2 tap BtnEditName\n") +
                           "+0.1 type InputName Mia Rose\n+0.5 screenshot " + profile +
                           "\n+0.2 tap TabFlag\n+0.2 tap Flag_Vietnam\n+0.5 screenshot " + flags + "\n+0.5 quit\n")),
            0)
      << Stderr();
  if (Stderr().find("running headless") != std::string::npos) GTEST_SKIP() << Stderr();
  EXPECT_TRUE(enginetest::GoldenImage::Matches("profile", profile));
  EXPECT_TRUE(enginetest::GoldenImage::Matches("profileflags", flags));
}

// A tapped townsperson's popup, then the contact list with the portrait it took.
TEST_F(WindowTownTest, TheAllyPopupAndTheContactListMatchTheirGoldenImages) {
  const std::string popup = folder.File("allypopup.png");
  const std::string contacts = folder.File("contacts.png");
  ASSERT_EQ(
      Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
          "--fast --seed 1 --screen 960x540 --script " +
              Script(kChooseAvatar + std::string("+4 tap-object Ally_Moving_*\n+0.6 screenshot ") + popup +
                     "\n+0.1 tap BtnAddContact\n+0.5 tap BtnContacts\n+0.5 screenshot " + contacts + "\n+0.5 quit\n")),
      0)
      << Stderr();
  if (Stderr().find("running headless") != std::string::npos) GTEST_SKIP() << Stderr();
  EXPECT_TRUE(enginetest::GoldenImage::Matches("allypopup", popup));
  EXPECT_TRUE(enginetest::GoldenImage::Matches("contacts", contacts));
}

// At the till with the first basket on the checkout and two digits typed.
TEST_F(WindowTownTest, TheCheckoutMatchesItsGoldenImage) {
  const std::string shot = folder.File("checkout.png");
  const std::string script = std::string(kChooseAvatar) +
                             "2 tap BtnJobs\n+0.5 tap JobItem_Cashier\n+0.3 tap BtnCloseJobPanel\n"
                             "+0.5 walk-to PointPlayerStandingCashier within 60\n+0.3 tap BtnTakeJobCashier\n"
                             "+0 wait screen name=CashierPanel shown=true within 60\n+1 tap Key4\n+0.1 tap Key2\n"
                             "+0.5 screenshot " +
                             shot + "\n+0.5 quit\n";
  ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                "--fast --seed 3 --screen 960x540 --script " + Script(script)),
            0)
      << Stderr();
  if (Stderr().find("running headless") != std::string::npos) GTEST_SKIP() << Stderr();
  EXPECT_TRUE(enginetest::GoldenImage::Matches("checkout", shot));
}

// The idle offer once its countdown is over (its cooldown cut short by the test hook), then the ladder after two
// claims.
struct IdleShot {
  const char* golden;
  const char* steps;
};

class WindowIdleOfferTest : public TownWindowRun, public ::testing::WithParamInterface<IdleShot> {};

TEST_P(WindowIdleOfferTest, TheIdleOfferScreensMatchTheirGoldenImages) {
  const std::string shot = folder.File(std::string(GetParam().golden) + ".png");
  ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TOWN_TEST_HOOKS=1",
                "--fast --seed 1 --screen 640x360 --script " +
                    Script(kChooseAvatar +
                           std::string("+1 end-idle-cooldown\n+0 wait screen name=IdleInterPanel shown=true within 5\n"
                                       "+3.5 ") +
                           GetParam().steps + "+0.3 screenshot " + shot + "\n+0.5 quit\n")),
            0)
      << Stderr();
  if (Stderr().find("running headless") != std::string::npos) GTEST_SKIP() << Stderr();
  EXPECT_TRUE(enginetest::GoldenImage::Matches(GetParam().golden, shot));
}

INSTANTIATE_TEST_SUITE_P(WindowIdleOffer, WindowIdleOfferTest,
                         ::testing::Values(IdleShot{"idleoffer", "probe IdleClaim\n"},
                                           IdleShot{"rewardladder",
                                                    "tap IdleNoAd\n+0.5 tap LadderClaim\n+0.5 tap LadderClaim\n"}),
                         [](const auto& info) { return std::string(info.param.golden); });

// The prompt after the first job of the run, once its completion screen is claimed.
TEST_F(WindowTownTest, TheRatingPromptMatchesItsGoldenImage) {
  const std::string shot = folder.File("rating.png");
  ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy TOWN_TEST_HOOKS=1",
                "--fast --seed 1 --screen 640x360 --script " +
                    Script(kChooseAvatar +
                           std::string("+1 complete-job Driver 150 120\n+0.5 tap BtnClaim\n"
                                       "+0 wait screen name=RatingPanel shown=true within 5\n+0.5 screenshot ") +
                           shot + "\n+0.5 quit\n")),
            0)
      << Stderr();
  if (Stderr().find("running headless") != std::string::npos) GTEST_SKIP() << Stderr();
  EXPECT_TRUE(enginetest::GoldenImage::Matches("rating", shot));
}

// A returning player's dragon beside the avatar, wandering round it after a short walk.
TEST_F(WindowTownTest, TheAvatarWithItsPetMatchesItsGoldenImage) {
  SeedReturningPlayer(0);
  {
    engine::SqliteSettingsStore store(folder.File("data/settings.db"));
    store.SetString("pet_s", "0,1,0,0,0,0");
    store.SetInt("pet_type", 1);
    store.SetInt("id_p", 1);
    ASSERT_TRUE(store.Flush());
  }
  const std::string shot = folder.File("pet.png");
  ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                "--fast --seed 1 --screen 640x360 --script " +
                    Script("1 joystick 0 1\n+0.3 joystick 0 0\n+5 screenshot " + shot + "\n+0.5 quit\n")),
            0)
      << Stderr();
  if (Stderr().find("running headless") != std::string::npos) GTEST_SKIP() << Stderr();
  EXPECT_TRUE(enginetest::GoldenImage::Matches("pet", shot));
}

// A returning player who has walked into the first chest of the run: its screen over the town, the gold drawn.
TEST_F(WindowTownTest, TheOpenChestMatchesItsGoldenImage) {
  SeedReturningPlayer(0);
  const std::string shot = folder.File("chest.png");
  ASSERT_EQ(Run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
                "--fast --seed 1 --screen 640x360 --script " +
                    Script("0 wait pool template=Chest action=take within 40\n+0.5 walk-to Chest within 60\n"
                           "+0.5 screenshot " +
                           shot + "\n+0.5 quit\n")),
            0)
      << Stderr();
  if (Stderr().find("running headless") != std::string::npos) GTEST_SKIP() << Stderr();
  EXPECT_TRUE(enginetest::GoldenImage::Matches("chest", shot));
}

}  // namespace
