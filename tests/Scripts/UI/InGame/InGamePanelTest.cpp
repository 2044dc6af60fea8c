/*
 * Drives the HUD panel through its public calls and reads the result back from the named objects
 * of the scene, from their texts and from the animation events the fixture collects. The first
 * group of tests has no player and covers the mission box, the hiding of the controls, the
 * shooting buttons, the counters and the name. A second fixture adds a game controller, a player
 * and a camera rig for effects that reach beyond the HUD. Counters and camera moves take time, so
 * those tests step the clock before they look.
 */
#include "Scripts/UI/InGame/InGamePanel.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "Scripts/CamController/CameraController.h"
#include "Scripts/Data/Content/TownLayout.h"
#include "Scripts/Event/GemEvent.h"
#include "Scripts/Event/GoldEvent.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/Player/Player.h"
#include "engine/log/Trace.h"
#include "scenes/CameraRigPrefab.h"
#include "tests/Scripts/UI/InGame/HudFixture.h"

namespace {

using ::testing::ElementsAre;
using ZorvGame::Core::Runtime::EventManager::EventManager;

// A mission paying 1200 with a count of thieves.
class FakeMission : public IMissionData {
 public:
  // Four digits, so the salary line has a thousands separator to show: 1200 reads as 1,200.
  int Salary() const override { return 1200; }
  float MissionDuration() const override { return 90.0f; }
  int Cup() const override { return 2; }
  engine::Sprite* JobIcon() const override { return nullptr; }
  // The {0} marks the place of the count; GetFormattedProgress gives the same line with the count
  // filled in, so 2 becomes "Thieves: 2/3".
  std::string ProgressText() const override { return "Thieves: {0}/3"; }
  std::string GetFormattedProgress(int currentProgress) const override {
    return "Thieves: " + std::to_string(currentProgress) + "/3";
  }
};

using InGamePanelTest = hudtest::HudFixture;

// The two ways a screen hides the HUD as it opens.
struct HideCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in the table capture nothing, and it
  // lets the table be constexpr.
  void (*hide)(InGamePanel& panel);
};
constexpr HideCase kHides[] = {{"WithTheCamera", [](InGamePanel& panel) { panel.HideInteractPanel(); }},
                               {"WithoutTheCamera", [](InGamePanel& panel) { panel.HideInteractPanelNoCam(); }}};

// The colour follows the exact time and not the digits: 10.0 and 10.01 both read 00:10, yet the
// first is red and the second green. Only minutes and seconds are shown, so 3600 s, a full 60
// minutes, reads 00:00 and is still green. NaN compares false with any number, so it does not
// count as ten or less and comes out green.
TEST_F(InGamePanelTest, TheMissionTimeIsMinutesAndSecondsRedFromTenSecondsDown) {
  // A mission has to be current first, since time updates without one are ignored and the text
  // would stay empty.
  panel->ShowMissionInfo(std::make_shared<FakeMission>());
  const struct {
    const char* name;
    float time;
    const char* expected;
  } cases[] = {
      {"TenSecondsIsRed", 10.0f, "Time Limit: <color=red>00:10</color>"},
      {"JustOverTenIsGreen", 10.01f, "Time Limit: <color=green>00:10</color>"},
      {"MinutesAndSeconds", 75.0f, "Time Limit: <color=green>01:15</color>"},
      {"WholeHoursAreDropped", 3600.0f, "Time Limit: <color=green>00:00</color>"},
      {"AFractionShortOfAMinuteReadsAsTheMinute", 59.9996f, "Time Limit: <color=green>01:00</color>"},
      {"NothingLeft", 0.0f, "Time Limit: <color=red>00:00</color>"},
      {"NegativeTimeShowsNothingLeft", -3.5f, "Time Limit: <color=red>00:00</color>"},
      {"FarPastTheEnd", std::numeric_limits<float>::lowest(), "Time Limit: <color=red>00:00</color>"},
      {"NotANumber", std::nanf(""), "Time Limit: <color=green>00:00</color>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    panel->UpdateMissionTime(c.time);
    EXPECT_EQ(TextOf("TextMissionTime"), c.expected);
  }
}

TEST_F(InGamePanelTest, TheMissionBoxShowsOneMissionAndIgnoresUpdatesWithoutOne) {
  EXPECT_FALSE(Shown("MissionHolder"));
  panel->UpdateMissionProgress(2);
  panel->UpdateMissionTime(30.0f);
  panel->ShowMissionInfo(nullptr);
  EXPECT_FALSE(Shown("MissionHolder"));
  // Both texts start empty, so an update that got through without a mission would show here.
  EXPECT_EQ(TextOf("TextMissionCount"), "");
  EXPECT_EQ(TextOf("TextMissionTime"), "");

  panel->ShowMissionInfo(std::make_shared<FakeMission>());
  EXPECT_TRUE(Shown("MissionHolder"));
  EXPECT_EQ(TextOf("TextMissionSalary"), "Salary:       1,200");
  // Showing a mission puts its count at 0 before any progress update arrives.
  EXPECT_EQ(TextOf("TextMissionCount"), "Thieves: 0/3");
  panel->UpdateMissionProgress(2);
  EXPECT_EQ(TextOf("TextMissionCount"), "Thieves: 2/3");
  panel->ShowMissionInfo();  // a closing screen's call changes nothing
  EXPECT_NE(panel->currentMissionData(), nullptr);

  panel->HideMissionInfo();
  EXPECT_FALSE(Shown("MissionHolder"));
  EXPECT_EQ(panel->currentMissionData(), nullptr);
  panel->UpdateMissionProgress(3);
  // Hiding the box leaves its last text in place, so the ignored update to 3 shows as the old 2.
  EXPECT_EQ(TextOf("TextMissionCount"), "Thieves: 2/3");
}

TEST_F(InGamePanelTest, AScreenOpeningHidesTheControlsAndTheRankAndClosingShowsThem) {
  const std::vector<std::string> controls{"Bottom", "Left", "Right", "JoyStick", "cup"};
  for (const HideCase& way : kHides) {
    SCOPED_TRACE(way.name);
    way.hide(*panel);
    // Shown reads an object's own active flag, not its parents', so each control has to be
    // switched off itself for this to hold.
    for (const auto& name : controls) EXPECT_FALSE(Shown(name)) << name;
    // The panel's root and the gold bar stay on, which means that the controls are hidden group by
    // group and not by switching off the whole panel.
    EXPECT_TRUE(Shown("InGamePanel"));
    EXPECT_TRUE(Shown("GoldBar"));
    panel->ShowInteractPanel();
    for (const auto& name : controls) EXPECT_TRUE(Shown(name)) << name;
  }
  panel->ShowCarBtn();
  EXPECT_TRUE(Shown("CarBtn"));
  panel->HideCarBtn();
  EXPECT_FALSE(Shown("CarBtn"));
}

TEST_F(InGamePanelTest, EachHudGroupThatChangesIsAScreenTraceLine) {
  std::vector<std::string> lines;
  // The writer holds a reference to the local list, so it has to be taken off again before the
  // test returns; a later trace line would otherwise write to a dead vector.
  engine::Trace::SetWriter([&](std::string_view kind, const engine::Trace::Fields& fields) {
    lines.push_back(std::string(kind) + " " + fields.dump());
  });
  panel->HideInteractPanel();
  panel->HideInteractPanelNoCam();  // already hidden: nothing more
  panel->ShowInteractPanel();
  engine::Trace::SetWriter(nullptr);
  // Two passes over four groups give eight lines, the hides first and then the shows. The joystick
  // is hidden and shown as well but has no line of its own.
  std::vector<std::string> expected;
  for (const char* shown : {"false", "true"})
    for (const char* group : {"Bottom", "Left", "Right", "cup"})
      expected.push_back(std::string("screen {\"name\":\"") + group + "\",\"shown\":" + shown + "}");
  EXPECT_EQ(lines, expected);
}

TEST_F(InGamePanelTest, ShootingModeShowsTheAimAndTheStopDanceButtonPicksThePoseToReturnTo) {
  EXPECT_TRUE(Shown("GunTut"));
  // Nothing in this test starts a dance, so the button is switched on by hand before each press.
  Object("BtnStopDance").SetActive(true);
  panel->OnStopDance();  // not in shooting mode: back to running
  EXPECT_FALSE(Shown("BtnStopDance"));

  Object("BtnStopDance").SetActive(true);
  panel->OnChangeToGun();
  EXPECT_TRUE(Shown("CrossHair"));
  EXPECT_TRUE(Shown("ShootBtn"));
  EXPECT_FALSE(Shown("BtnStopDance"));
  Object("BtnStopDance").SetActive(true);
  panel->OnStopDance();  // in shooting mode: back to holding the gun

  // This fixture has no player, so there is no frozen or dead state to refuse the shot.
  panel->OnShot(true);
  EXPECT_TRUE(panel->isShooting);
  EXPECT_FALSE(Shown("GunTut"));
  panel->ExitGunState();
  EXPECT_FALSE(panel->isShooting);
  EXPECT_FALSE(Shown("CrossHair"));
  EXPECT_FALSE(Shown("ShootBtn"));
  // In order, these come from stopping the dance while running, entering shooting mode, stopping
  // the dance with the gun in hand, and leaving shooting mode.
  EXPECT_THAT(animations, ElementsAre("Run", "HoldGun", "HoldGun", "Run"));
}

// An event carries the new total and not a gain: after 1700 the largest int is shown as it is,
// where adding the two would overflow. Totals below zero are counted to as well. Each run of 1.6 s
// is 160 frames, enough for the counters to arrive.
TEST_F(InGamePanelTest, EachCounterCountsToTheTotalItsEventCarries) {
  EventManager::Instance().Raise(GoldEvent(1700));
  EventManager::Instance().Raise(GemEvent(-5));
  Run(1.6);
  EXPECT_EQ(TextOf("GoldText"), "1,700");
  EXPECT_EQ(TextOf("GemText"), "-5");
  EventManager::Instance().Raise(GoldEvent(std::numeric_limits<int>::max()));
  Run(1.6);
  EXPECT_EQ(TextOf("GoldText"), "2,147,483,647");
}

TEST_F(InGamePanelTest, TheNameIsTheStoredOneShownAsTyped) {
  EXPECT_EQ(TextOf("TextName"), "Player #1000");
  // Storing a name does not change the label by itself here; SetProfile is called to read the
  // store again. With rich text off, the colour tags appear as characters and do not style the
  // name.
  store.SetString("NamePlayer", "<color=red>Ann</color>");
  panel->SetProfile();
  EXPECT_EQ(TextOf("TextName"), "<color=red>Ann</color>");
  EXPECT_FALSE(Object("TextName").GetComponent<engine::Text>()->richText);
}

// The HUD with an avatar the game controller knows.
class InGamePanelWithPlayerTest : public hudtest::HudFixture {
 protected:
  // The base fixture has already built the HUD and run its first frame, so the panel meets the
  // controller, player and camera only after its own setup.
  InGamePanelWithPlayerTest() {
    engine::World::Batch batch(world());
    auto* controller = world().CreateObject("GameController")->AddComponent<GameController>();
    player = world().CreateObject("Player")->AddComponent<Player>();
    player->pointLookAt = world().CreateObject("LookAt", player->transform())->transform();
    controller->player = player;
    camera = CameraRigPrefab::Add(world(), TownLayout{});
  }

  // The position is local to the lens's parent, so moving the rig as a whole does not pass for a
  // zoom.
  engine::Vector3 Lens() const { return camera->camera->transform()->localPosition(); }

  Player* player = nullptr;
  CameraController* camera = nullptr;
};

// Both ways of hiding run on the same player, and each pass ends with the player released, so the
// second pass starts from a free player too.
TEST_F(InGamePanelWithPlayerTest, AScreenFreezesThePlayerAsItOpensAndReleasesItAsItCloses) {
  for (const HideCase& way : kHides) {
    SCOPED_TRACE(way.name);
    way.hide(*panel);
    EXPECT_TRUE(player->isCannotMove);
    panel->ShowInteractPanel();
    EXPECT_FALSE(player->isCannotMove);
  }
}

TEST_F(InGamePanelWithPlayerTest, OnlyTheCameraVariantZoomsInAndClosingGlidesTheCameraBack) {
  Run(0.1);
  // The resting position is taken after ten frames, and the later distances are measured from it.
  const engine::Vector3 rest = Lens();
  panel->HideInteractPanelNoCam();
  Run(0.5);
  // Hiding without the camera must leave the lens exactly where it was, so this compares without a
  // tolerance.
  EXPECT_EQ(Lens(), rest);
  panel->ShowInteractPanel();
  Run(0.5);
  panel->HideInteractPanel();
  Run(0.5);
  EXPECT_GT(engine::Vector3::Distance(Lens(), rest), 0.1f);
  panel->ShowInteractPanel();
  Run(0.5);
  // Half a second, 50 frames, is enough for the glide to end within 0.0001 of the resting
  // position.
  EXPECT_LT(engine::Vector3::Distance(Lens(), rest), 1e-4f);
}

TEST_F(InGamePanelWithPlayerTest, LeavingShootingModeSetsTheCameraBackOnThePlayer) {
  // The target is cleared first, so that finding the look-at point afterwards proves it was set
  // again and had not simply stayed.
  camera->target = nullptr;
  panel->OnChangeToGun();
  panel->ExitGunState();
  EXPECT_EQ(camera->target.Get(), player->pointLookAt.Get());
}

// Each obstacle is tried alone: the player is freed before it is marked dead, and revived before
// the shot that succeeds. A refused shot also leaves the gun tutorial on screen.
TEST_F(InGamePanelWithPlayerTest, AFrozenOrDeadPlayerDoesNotStartShooting) {
  player->PlayerCantMove();
  panel->OnShot(true);
  EXPECT_FALSE(panel->isShooting);
  EXPECT_TRUE(Shown("GunTut"));
  player->PlayerCanMove();
  player->isDie = true;
  panel->OnShot(true);
  EXPECT_FALSE(panel->isShooting);
  player->isDie = false;
  panel->OnShot(true);
  EXPECT_TRUE(panel->isShooting);
  EXPECT_FALSE(Shown("GunTut"));
}

}  // namespace
