/*
 * Drives on-screen widgets with script lines such as tap, press, drag and joystick, and judges
 * them by what the widgets report. The fixture keeps one engine, one context and one running time,
 * while Run parses a fresh script on each call, so a finger put down by one script can be lifted
 * by the next. The last two tests need no engine: they check that bad pointer lines fail while
 * parsing, and how the --screen option is read.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/town/RunOptions.h"
#include "app/town/Script.h"
#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenAnimation.h"
#include "engine/ui/Text.h"
#include "support/ScreenWidgets.h"

namespace {

// A small screen of widgets driven by a script, frame by frame, the way the
// run drives it.
class ScriptedScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.System<engine::PointerSystem>();
    canvas = enginetest::MakeCanvas(engine.world(), "hud");
    play = Widget("PlayButton", {100, 100, 200, 100})->AddComponent<engine::Button>();
    play->onClick.AddListener([this] { ++clicks; });
    // The centre is (1500 + 150, 100 + 150) = (1650, 250), where the drag test puts its finger
    // down.
    stick = Widget("MoveStick", {1500, 100, 300, 300})->AddComponent<engine::Joystick>();
  }

  engine::GameObject* Widget(const std::string& name, engine::Rect rect) {
    return enginetest::MakeWidget(engine.world(), name, canvas, rect);
  }

  // Runs the script (its times counted from now) for the given seconds at 10
  // frames a second; returns the error, if any. Fingers stay down between runs.
  std::string Run(const std::string& text, double seconds) {
    std::istringstream in(text);
    std::string error;
    std::optional<Script> script = Script::Parse(in, ScriptCommands::Defaults(), error);
    if (!script) return error;
    const double end = runTime + seconds;
    // now refers to runTime, so time carries on between calls and a line at 0 in a later script is
    // due in its first frame. The 1e-9 keeps the last frame despite rounding: three steps of 0.1
    // add up to slightly more than 0.3.
    for (double& now = runTime; now <= end + 1e-9; now += 0.1) {
      context.now = now;
      if (!script->RunDue(now, context, error)) return error;
      context.pointers.Advance(engine, now);
      clock.Advance(0.1);
      engine.Step();
    }
    return "";
  }

  // Members are built in this order: the engine takes the clock and the context takes the engine,
  // so neither may move above what it refers to.
  engine::ManualClock clock;
  engine::Engine engine{clock};
  engine::GameObject* canvas = nullptr;
  engine::Button* play = nullptr;
  engine::Joystick* stick = nullptr;
  ScriptContext context{engine, {}, 0.0};
  double runTime = 0.0;
  int clicks = 0;
};

TEST_F(ScriptedScreen, TapClicksTheNamedWidget) {
  EXPECT_EQ(Run("0.1 tap PlayButton\n0.5 tap PlayButton\n", 1.0), "");
  EXPECT_EQ(clicks, 2);
}

TEST_F(ScriptedScreen, PressHoldsUntilRelease) {
  EXPECT_EQ(Run("0 press PlayButton\n", 0.5), "");
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(engine.System<engine::PointerSystem>().IsAnyPointerOverUI());
  // This script knows nothing of the press; the finger is still down because the context outlives
  // the script that pressed.
  EXPECT_EQ(Run("0 release PlayButton\n", 0.3), "");
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptedScreen, PressAndReleaseHoldAHoldButton) {
  auto* lane = Widget("LaneLeft", {400, 100, 200, 400})->AddComponent<engine::HoldButton>();
  int downs = 0;
  int ups = 0;
  lane->onPointerDown.AddListener([&downs] { ++downs; });
  lane->onPointerUp.AddListener([&ups] { ++ups; });
  EXPECT_EQ(Run("0 press LaneLeft\n", 0.5), "");
  EXPECT_TRUE(lane->isPressed());
  EXPECT_EQ(Run("0 release LaneLeft\n", 0.3), "");
  EXPECT_FALSE(lane->isPressed());
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
}

TEST_F(ScriptedScreen, TappingAMissingOrHiddenWidgetFailsNamingTheLine) {
  // Parsing has no engine to look in, so a missing widget is found only when its line runs, here
  // at 0.2 s.
  EXPECT_EQ(Run("0 key down w\n0.2 tap Nowhere\n", 1.0),
            "script line 2: no active, visible widget named 'Nowhere': 0.2 tap Nowhere");
  // The button still exists, but hidden it must fail just as a missing one does.
  play->gameObject()->AddComponent<engine::ScreenAnimation>()->Hide(true, false);
  EXPECT_EQ(Run("0 tap PlayButton\n", 0.5), "script line 1: no active, visible widget named 'PlayButton': 0 tap PlayButton");
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScriptedScreen, TapPassesThroughLabelsDrawnInTheWorld) {
  engine::GameObject* nameTag = engine.world().CreateObject("NameTag");
  nameTag->AddComponent<engine::RectTransform>()->Stretch();
  auto* tagCanvas = nameTag->AddComponent<engine::Canvas>();
  // The label is stretched and given a sorting order of 5, so only its world-space mode keeps it
  // from being a target, whether it lies over the button or is tapped by name.
  tagCanvas->renderMode = engine::Canvas::RenderMode::WorldSpace;
  tagCanvas->sortingOrder = 5;
  engine::GameObject* name = engine.world().CreateObject("AllyName", nameTag->transform());
  name->AddComponent<engine::RectTransform>()->Stretch();
  name->AddComponent<engine::Text>()->text = "Sam";
  EXPECT_EQ(Run("0 tap PlayButton\n", 0.5), "");
  EXPECT_EQ(clicks, 1) << "the label over the screen did not take the tap";
  EXPECT_EQ(Run("0 tap AllyName\n", 0.5), "script line 1: no active, visible widget named 'AllyName': 0 tap AllyName");
}

TEST_F(ScriptedScreen, JoystickHoldsTheStickUntilChanged) {
  EXPECT_EQ(Run("0 joystick 1 0\n", 0.5), "");
  EXPECT_NEAR(stick->Horizontal(), 1.0f, 1e-4f);
  EXPECT_EQ(Run("0 joystick 0 -0.5\n", 0.5), "");
  EXPECT_NEAR(stick->Horizontal(), 0.0f, 1e-4f);
  EXPECT_NEAR(stick->Vertical(), -0.5f, 1e-4f);
  EXPECT_EQ(Run("0 joystick 0 0\n", 0.5), "");
  EXPECT_EQ(stick->Direction(), engine::Vector2{});
}

TEST_F(ScriptedScreen, DragMovesAcrossTheScreenOverItsSeconds) {
  // The drag covers 150 pixels in 0.5 s. At 0.3 s it is still under way, so the tilt must be
  // neither near zero nor full.
  EXPECT_EQ(Run("0 drag 1650 250 1800 250 0.5\n", 0.3), "");
  EXPECT_GT(stick->Horizontal(), 0.2f);
  EXPECT_LT(stick->Horizontal(), 1.0f);
  // An empty script is valid and adds no commands; these frames only let the earlier drag run out.
  EXPECT_EQ(Run("", 0.5), "");
  EXPECT_EQ(stick->Direction(), engine::Vector2{});  // released at the end
}

TEST(ScriptCommandsParsing, BadPointerLinesFailBeforeTheRun) {
  struct Case {
    const char* line;
    const char* problem;
  };
  const Case cases[] = {
      {"0 tap", "expected 'tap NAME'"},
      {"0 press a b", "expected 'press NAME'"},
      {"0 drag 1 2 3 4", "expected 'drag X1 Y1 X2 Y2 SECONDS' with SECONDS of zero or more"},
      {"0 drag 1 2 3 4 -1", "expected 'drag X1 Y1 X2 Y2 SECONDS' with SECONDS of zero or more"},
      {"0 joystick 1.5 0", "expected 'joystick X Y' with X and Y from -1 to 1"},
      {"0 joystick x 0", "expected 'joystick X Y' with X and Y from -1 to 1"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.line);
    std::string error;
    EXPECT_FALSE(Script::Parse(in, ScriptCommands::Defaults(), error));
    EXPECT_EQ(error, std::string("script line 1: ") + c.problem + ": " + c.line);
  }
}

TEST(RunOptionsScreen, DefaultsToLandscapeFullHdAndTakesWidthByHeight) {
  std::string error;
  const auto defaults = RunOptions::Parse({}, error);
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->screenWidth, 1920);
  EXPECT_EQ(defaults->screenHeight, 1080);
  const auto phone = RunOptions::Parse({"--screen", "2340x1080"}, error);
  ASSERT_TRUE(phone);
  EXPECT_EQ(phone->screenWidth, 2340);
  // Each value breaks one part of the form: no height, a width of zero (not a hexadecimal number),
  // an empty height, no numbers, a width above 16384, and a third number.
  for (const char* bad : {"1920", "0x1080", "1920x", "x", "99999x10", "1920x1080x2"}) {
    EXPECT_FALSE(RunOptions::Parse({"--screen", bad}, error)) << bad;
    EXPECT_EQ(error, std::string("--screen needs WIDTHxHEIGHT in pixels, each 1 to 16384, not '") + bad + "'");
  }
}

}  // namespace
