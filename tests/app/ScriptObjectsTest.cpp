/*
 * Tests the script commands that act on or report about objects: type, probe, device and
 * tap-object. Each fixture builds a small world, runs lines due at time 0 through its Run, and
 * then looks at the returned error, the trace records kept in memory or the engine's touches. The
 * trace writer and the device are shared by the whole process, so the base fixture gives both back
 * when a test ends. Error texts are compared in full, including the line number and the repeated
 * line.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/town/Script.h"
#include "engine/input/Input.h"
#include "engine/log/Trace.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/services/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/ScreenWidgets.h"

namespace {

// Runs script lines at once against a small world, with the trace kept in memory.
class ScriptOnWorld : public enginetest::EngineTest {
 protected:
  // The kind is added after the fields, which is why it comes last in the dumps the tests compare.
  ScriptOnWorld() {
    engine::Trace::SetWriter([this](std::string_view kind, const engine::Trace::Fields& fields) {
      nlohmann::ordered_json record = fields;
      record["kind"] = kind;
      trace.push_back(record);
    });
  }
  // The writer captures this fixture, so it must be gone before the fixture is; a later trace line
  // would otherwise reach a dead object. Resetting the device keeps a changed network or region
  // out of the next test.
  ~ScriptOnWorld() override {
    engine::Trace::SetWriter(nullptr);
    engine::Device::Current().Reset();
  }

  // The error of the script, or "".
  std::string Run(const std::string& text) {
    std::istringstream in(text);
    std::string error;
    std::optional<Script> script = Script::Parse(in, ScriptCommands::Defaults(), error);
    // A failing line returns before the frame below, so the world has not moved on when the test
    // looks at it. A text that does not parse skips RunDue, and its error is returned at the end.
    if (script && !script->RunDue(0.0, context, error)) return error;
    Frame();
    return error;
  }

  ScriptContext context{engine, {}, 0.0};
  std::vector<nlohmann::ordered_json> trace;
};

// Adds a canvas with two widgets of different kinds: a text that is also an input field, and an
// image with a fill.
class ScriptOnScreen : public ScriptOnWorld {
 protected:
  ScriptOnScreen() {
    canvas = enginetest::MakeCanvas(world(), "hud");
    engine::GameObject* nameField = Widget("NameField");
    label = nameField->AddComponent<engine::Text>();
    field = nameField->AddComponent<engine::InputField>();
    field->textComponent = label;
    // Collects the text of each finished edit, so a test can tell that an edit ended and not
    // merely that the text changed.
    field->onEndEdit.AddListener([this](const std::string& text) { ended.push_back(text); });
    bar = Widget("ProgressBar")->AddComponent<engine::Image>();
    bar->SetFillAmount(0.25f);
  }

  engine::GameObject* Widget(const std::string& name) {
    engine::GameObject* object = world().CreateObject(name, canvas->transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    // With anchors and pivot all at zero, a widget's position is its lower left corner, and an
    // unmoved one sits at the canvas corner, as the probe's 0, 0, 0 shows.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->sizeDelta = {200, 100};
    return object;
  }

  engine::GameObject* canvas = nullptr;
  engine::Text* label = nullptr;
  engine::InputField* field = nullptr;
  engine::Image* bar = nullptr;
  std::vector<std::string> ended;
};

TEST_F(ScriptOnScreen, TypeWritesTheRestOfTheLineIntoTheFieldAndEndsTheEdit) {
  // type works only on a field already being edited, as if its keyboard were open. The double
  // space in the line comes out as one, and the comment after '#' is not typed.
  field->ActivateInputField();
  EXPECT_EQ(Run("0 type NameField Ann  Lee   # a comment\n"), "");
  EXPECT_EQ(field->text(), "Ann Lee");
  EXPECT_EQ(ended, (std::vector<std::string>{"Ann Lee"}));
  EXPECT_EQ(Run("0 type NameField Bo\n"),
            "script line 1: the input field 'NameField' is not being edited (tap what opens its keyboard first): "
            "0 type NameField Bo")
      << "the edit ended with the first line";
  EXPECT_EQ(field->text(), "Ann Lee");
  // Naming a widget that exists but has no input field fails with a different message from a field
  // that is not being edited.
  EXPECT_EQ(Run("0 type ProgressBar x\n"),
            "script line 1: no active, visible input field named "
            "'ProgressBar': 0 type ProgressBar x");
}

TEST_F(ScriptOnScreen, ProbeWritesAWidgetsStateAsOneTraceLine) {
  field->SetText("Bo");
  bar->gameObject()->transform()->SetPosition({10, 20, 0});
  EXPECT_EQ(Run("0 probe NameField\n0 probe ProgressBar\n"), "");
  ASSERT_EQ(trace.size(), 2u);
  // The whole dump is compared, so the order of the fields counts too. A text widget adds "text"
  // and an image adds "fill"; 0.25 is exact in binary and prints without rounding.
  EXPECT_EQ(trace[0].dump(),
            R"({"name":"NameField","position":[0.0,0.0,0.0],"active":true,"visible":true,"text":"Bo","kind":"probe"})");
  EXPECT_EQ(
      trace[1].dump(),
      R"({"name":"ProgressBar","position":[10.0,20.0,0.0],"active":true,"visible":true,"fill":0.25,"kind":"probe"})");
}

TEST_F(ScriptOnScreen, ProbeFindsAnInactiveObjectAndSaysItIsNotShown) {
  // An object that exists but is switched off is a valid thing to probe and gives a record; only a
  // name found nowhere fails the line.
  bar->gameObject()->SetActive(false);
  EXPECT_EQ(Run("0 probe ProgressBar\n"), "");
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace[0]["active"], false);
  EXPECT_EQ(trace[0]["visible"], false);
  EXPECT_EQ(Run("0 probe Nothing\n"), "script line 1: no object named 'Nothing': 0 probe Nothing");
}

TEST_F(ScriptOnWorld, DeviceChangesWhatThePhoneReportsMidRun) {
  // Both lines are due at 0 and run in one call, and the second leaves the first one's change in
  // place.
  EXPECT_EQ(Run("0 device network=none\n0 device region=DE\n"), "");
  EXPECT_EQ(engine::Device::Current().reachability, engine::Device::Reachability::NotReachable);
  EXPECT_EQ(engine::Device::Current().regionName, "DE");
}

TEST_F(ScriptOnWorld, AProbeOfAPlainObjectHasNoWidgetFields) {
  world().CreateObject("Crate")->transform()->SetPosition({1.5f, 0, -2});
  // An object off the canvas has neither "visible" nor "text" nor "fill", so a reader of the trace
  // must not expect them in every probe.
  EXPECT_EQ(Run("0 probe Crate\n"), "");
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace[0].dump(), R"({"name":"Crate","position":[1.5,0.0,-2.0],"active":true,"kind":"probe"})");
}

TEST_F(ScriptOnWorld, AProbeOfALineWritesItsPoints) {
  // The points are written in the order they were set, each as x, y, z.
  world().CreateObject("Guide")->AddComponent<engine::LineRenderer>()->SetPositions({{1, 0, 2}, {4, 0.5f, -3}});
  EXPECT_EQ(Run("0 probe Guide\n"), "");
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace[0]["line"].dump(), "[[1.0,0.0,2.0],[4.0,0.5,-3.0]]");
}

// Many objects have a part of the same name; the owner's name picks whose.
TEST_F(ScriptOnWorld, AProbeOfOwnerSlashNameFindsThePartUnderThatOwner) {
  // The two hands differ in both checked fields: the stranger's is active at x -5, the player's
  // inactive at x 5. The stranger is created first, so taking the first Hand in the world would be
  // noticed.
  for (const char* owner : {"Stranger", "Player"}) {
    engine::GameObject* body = world().CreateObject(owner);
    body->transform()->SetPosition({owner[0] == 'P' ? 5.0f : -5.0f, 0, 0});
    world().CreateObject("Hand", body->transform())->SetActive(owner[0] != 'P');
  }
  EXPECT_EQ(Run("0 probe Player/Hand\n"), "");
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace[0]["active"], false);
  EXPECT_EQ(trace[0]["position"][0], 5.0);
  EXPECT_EQ(Run("0 probe Nobody/Hand\n"), "script line 1: no object named 'Nobody/Hand': 0 probe Nobody/Hand");
}

// A camera at z -10 looking along +Z at a box with a collider.
class TapObjectScene : public ScriptOnWorld {
 protected:
  // The screen size is fixed because projected positions depend on it. The tag is what makes this
  // the main camera that tap-object looks through.
  TapObjectScene() {
    engine.input().screen().SetSize(1280, 720);
    engine::GameObject* eye = world().CreateObject("Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 0, -10});
    camera = eye->AddComponent<engine::Camera>();
  }

  // The collider lets a ray through the tapped point prove which box was hit.
  engine::GameObject* PlaceBox(engine::Vector3 at) {
    engine::GameObject* box = world().CreateObject("Box");
    box->transform()->SetPosition(at);
    box->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
    return box;
  }

  engine::Camera* camera = nullptr;
};

TEST_F(TapObjectScene, TapsWhereTheMainCameraShowsTheObject) {
  const engine::GameObject* box = PlaceBox({2, 1, 0});
  EXPECT_EQ(Run("0 tap-object Box\n"), "");
  ASSERT_EQ(engine::Input::touchCount(), 1);
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
  const engine::Vector2 at = engine::Input::GetTouch(0).position;
  // The box centre is projected by the same camera, so the touch must land on the centre to within
  // a thousandth of a pixel. The ray then goes the other way, from the touch back into the world,
  // and must meet the box.
  const engine::Vector3 expected = camera->WorldToScreenPoint({2, 1, 0});
  EXPECT_NEAR(at.x, expected.x, 1e-3f);
  EXPECT_NEAR(at.y, expected.y, 1e-3f);
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast(camera->ScreenPointToRay({at.x, at.y, 0}), hit));
  EXPECT_EQ(hit.collider->gameObject(), box);
  Frame();
  ASSERT_EQ(engine::Input::touchCount(), 1);
  EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);  // lifted the frame after
}

TEST_F(TapObjectScene, AnObjectOffScreenOrBehindTheCameraFailsTheLine) {
  // The first position lies behind the camera at z -10, the second far to the right and the third
  // far below. The sums used as trace labels are -20, 100 and -45, enough to tell the cases apart.
  for (const engine::Vector3 at :
       {engine::Vector3{0, 0, -20}, engine::Vector3{100, 0, 0}, engine::Vector3{0, -50, 5}}) {
    SCOPED_TRACE(at.x + at.y + at.z);
    engine::GameObject* box = PlaceBox(at);
    EXPECT_EQ(Run("0 tap-object Box\n"), "script line 1: 'Box' is not on screen: 0 tap-object Box");
    EXPECT_EQ(engine::Input::touchCount(), 0);
    // The box is removed and a frame run before the next one is made, so that a case has just its
    // own Box to find.
    engine::Destroy(box);
    Frame();
  }
  EXPECT_EQ(Run("0 tap-object Nowhere\n"), "script line 1: no active object named 'Nowhere': 0 tap-object Nowhere");
  // This box stands in plain view, so the switched-off camera is the one reason left for the line
  // to fail.
  PlaceBox({0, 0, 0});
  camera->gameObject()->SetActive(false);
  EXPECT_EQ(Run("0 tap-object Box\n"), "script line 1: no main camera to see 'Box': 0 tap-object Box");
}

// Townsfolk out of one pool share a name; the first of them off screen used to fail the line.
TEST_F(TapObjectScene, OfObjectsSharingANameTheFirstOnScreenIsTapped) {
  // The box behind the camera is made first, so the line passes only if the search goes on after a
  // match that cannot be seen. Both share the name, so the ray decides which was tapped.
  PlaceBox({0, 0, -20});
  const engine::GameObject* shown = PlaceBox({2, 1, 0});
  EXPECT_EQ(Run("0 tap-object Box\n"), "");
  ASSERT_EQ(engine::Input::touchCount(), 1);
  const engine::Vector2 at = engine::Input::GetTouch(0).position;
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast(camera->ScreenPointToRay({at.x, at.y, 0}), hit));
  EXPECT_EQ(hit.collider->gameObject(), shown);
}

// Townsfolk are numbered: a closing '*' stands for any ending, and only there.
TEST_F(TapObjectScene, ANameEndingInAStarTapsTheFirstOnScreenThatBeginsWithTheRest) {
  // "Allyssa" is in view and made first but lacks the underscore, so it must not match "Ally_*".
  // "Ally_Stay_1" matches but is behind the camera, which leaves "Ally_Stay_2".
  PlaceBox({-2, 0, 0})->SetName("Allyssa");
  PlaceBox({0, 0, -20})->SetName("Ally_Stay_1");
  engine::GameObject* shown = PlaceBox({2, 1, 0});
  shown->SetName("Ally_Stay_2");
  EXPECT_EQ(Run("0 tap-object Ally_*\n"), "");
  ASSERT_EQ(engine::Input::touchCount(), 1);
  const engine::Vector2 at = engine::Input::GetTouch(0).position;
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast(camera->ScreenPointToRay({at.x, at.y, 0}), hit));
  EXPECT_EQ(hit.collider->gameObject(), shown);
  Frame();
  // Without a star the name must be equal, so "Ally_Stay" does not find "Ally_Stay_1". A star in
  // the middle is an ordinary character, and no object has one in its name.
  EXPECT_EQ(Run("0 tap-object Ally_Stay\n"),
            "script line 1: no active object named 'Ally_Stay': 0 tap-object Ally_Stay");
  EXPECT_EQ(Run("0 tap-object Ally_*_2\n"), "script line 1: no active object named 'Ally_*_2': 0 tap-object Ally_*_2");
}

}  // namespace
