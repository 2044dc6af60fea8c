#include "app/town/ScriptWalk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Scripts/Player/Player.h"
#include "app/town/Script.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerSystem.h"
#include "jobs/board/ScrollingArrow.h"
#include "support/ManualEngineTest.h"
#include "support/ScreenWidgets.h"

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// The avatar's rule: it heads along the camera's direction of (x, 0, y), flattened.
Vector3 HeadingOf(Quaternion camera, Vector2 stick) {
  Vector3 heading = camera * Vector3{stick.x, 0.0f, stick.y};
  heading.y = 0.0f;
  return heading;
}

TEST(ScriptWalkStick, TheStickTheAvatarReadsAsTheHeadingIsAtFullTilt) {
  struct Case {
    const char* name;
    Vector3 cameraAngles;  // pitch, yaw, roll in degrees
    Vector3 heading;
  };
  const Case cases[] = {
      {"a level camera, heading right", {0, 0, 0}, {1, 0, 0}},
      {"a camera turned a quarter, heading ahead of it", {0, 90, 0}, {1, 0, 0}},
      {"a camera looking down from behind, heading back at it", {40, 0, 0}, {0, 0, -1}},
      {"a camera looking down askew, heading slantwise", {55, 30, 0}, {-0.6f, 0, 0.8f}},
      {"a camera with a roll, heading sideways", {35, -120, 20}, {0.8f, 0, 0.6f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Quaternion camera = Quaternion::Euler(c.cameraAngles);
    const Vector2 stick = ScriptWalk::StickFor(camera, c.heading);
    EXPECT_NEAR(stick.Magnitude(), 1.0f, 1e-4f);
    const Vector3 walked = HeadingOf(camera, stick);
    EXPECT_GT(walked.Magnitude(), 0.1f) << "too short for the avatar to move";
    EXPECT_NEAR(Vector3::Dot(walked.Normalized(), c.heading), 1.0f, 1e-4f);
  }
  EXPECT_EQ(ScriptWalk::StickFor(Quaternion::Euler(90, 0, 0), {1, 0, 0}), Vector2{})
      << "a camera looking straight down shows no way ahead";
}

constexpr int kWallLayer = 9;
constexpr float kWalkerSpeed = 4.0f;

// Stands in for the avatar: walks at a fixed speed along the main camera's
// direction of the stick, flattened, and keeps to the navigation mesh, so a
// wall stops it as a body would. A step into a blocker (a parked car, which the
// mesh does not hold) is not taken: the walker stands still before it.
class StickWalker : public engine::Behaviour {
  ENGINE_BEHAVIOUR(StickWalker, "Tests.StickWalker")

 public:
  // A box across the ground: its least and greatest x and z.
  struct Blocker {
    Vector2 from;
    Vector2 to;
    bool Holds(Vector3 at) const { return at.x > from.x && at.x < to.x && at.z > from.y && at.z < to.y; }
  };
  engine::Handle<engine::Joystick> stick;
  std::vector<Blocker> blockers;

  void Update() override {
    const engine::Joystick* held = stick.Get();
    const engine::Camera* camera = engine::Camera::main();
    const engine::NavMeshData* mesh = engine::NavSystem::Find()->mesh();
    if (!held || !camera || !mesh) return;
    const Vector3 heading = HeadingOf(camera->transform()->rotation(), held->Direction());
    if (heading.Magnitude() <= 0.1f) return;
    const auto from = mesh->Nearest(transform()->position(), {1, 2, 1});
    if (!from) return;
    const Vector3 step = heading.Normalized() * kWalkerSpeed * engine::Time::deltaTime();
    const Vector3 next = mesh->MoveAlong(*from, from->point + step).point;
    if (std::none_of(blockers.begin(), blockers.end(), [&](const Blocker& b) { return b.Holds(next); }))
      transform()->SetPosition(next);
  }
};

// Turns the camera about the yard as the walk goes on.
class TurningCamera : public engine::Behaviour {
  ENGINE_BEHAVIOUR(TurningCamera, "Tests.TurningCamera")

 public:
  void Update() override {
    yaw_ += 60.0f * engine::Time::deltaTime();
    transform()->SetRotation(Quaternion::Euler(35.0f, yaw_, 0.0f));
  }

 private:
  float yaw_ = 0.0f;
};

// A second into the walk, puts one object away and brings out another.
class Swap : public engine::Behaviour {
  ENGINE_BEHAVIOUR(Swap, "Tests.Swap")

 public:
  engine::Handle<engine::GameObject> from;
  engine::Handle<engine::GameObject> to;

  void Update() override {
    waited_ += engine::Time::deltaTime();
    if (waited_ < 1.0f || !from || !to) return;
    from->SetActive(false);
    to->SetActive(true);
  }

 private:
  float waited_ = 0.0f;
};

// A 24 m yard with a 14 m wall across its middle: the walker starts 5 m in
// front of it and the bench stands 5 m behind it. A raised platform that
// no way leads onto sits in a corner.
class ScriptWalkTest : public ManualEngineTest {
 protected:
  void SetUp() override {
    engine.System<engine::NavSystem>().settings().blockingLayers = engine::LayerMask(1 << kWallLayer);
    engine.System<engine::PointerSystem>();
    engine.scenes().Register(1, "Yard", [this](engine::World& world) { BuildYard(world); });
    engine.LoadSceneNow(1);
  }

  void BuildYard(engine::World& world) {
    Box(world, "Ground", {0, -0.5f, 0}, {24, 1, 24}, 0);
    Box(world, "Wall", {0, 1.5f, 0}, {14, 3, 0.6f}, kWallLayer);
    Box(world, "Platform", {9, 1, -9}, {3, 2, 3}, 0);
    Marker(world, "Bench", {0, 0, 5});
    Marker(world, "OnThePlatform", {9, 2, -9});
    Marker(world, "OutsideTheYard", {40, 0, 0});
    cameraObject = Marker(world, "Camera", {0, 8, -16});
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->transform()->LookAt({0, 0, 0});
    stick = AddStick(world);
    walker = Marker(world, ScriptWalk::kAvatarName, {0, 0, -5})->AddComponent<StickWalker>();
    walker->stick = stick;
  }

  static void Box(engine::World& world, const char* name, Vector3 at, Vector3 size, int layer) {
    engine::GameObject* object = Marker(world, name, at);
    object->SetLayer(layer);
    object->AddComponent<engine::BoxCollider>()->SetSize(size);
  }
  static engine::GameObject* Marker(engine::World& world, const char* name, Vector3 at) {
    engine::GameObject* object = world.CreateObject(name);
    object->transform()->SetPosition(at);
    return object;
  }
  static engine::Joystick* AddStick(engine::World& world) {
    engine::GameObject* canvas = enginetest::MakeCanvas(world, "Hud");
    return enginetest::MakeWidget(world, "JoyStick", canvas, {80, 80, 320, 320})->AddComponent<engine::Joystick>();
  }

  // Runs the script for up to the given seconds at 30 frames a second, the
  // way the run drives it; returns the error, if any.
  std::string Run(const std::string& text, double seconds) {
    std::istringstream in(text);
    std::string error;
    std::optional<Script> script = Script::Parse(in, ScriptCommands::Defaults(), error);
    if (!script) return error;
    ranFor = 0.0;
    for (double now = 0.0; now <= seconds + 1e-9 && !script->Finished(); now += 1.0 / 30.0) {
      context.now = now;
      if (!script->RunDue(now, context, error)) return error;
      context.pointers.Advance(engine, now);
      StepFor(1.0 / 30.0);
      ranFor = now;
    }
    return script->Finished() ? "" : "still walking";
  }

  float FromBench() const {
    const Vector3 apart = walker->transform()->position() - Vector3{0, 0, 5};
    return std::hypot(apart.x, apart.z);
  }

  engine::GameObject* cameraObject = nullptr;
  engine::Joystick* stick = nullptr;
  StickWalker* walker = nullptr;
  ScriptContext context{engine, {}, 0.0};
  double ranFor = 0.0;
};

TEST_F(ScriptWalkTest, HoldingTheStickStraightAtTheBenchEndsAtTheWall) {
  EXPECT_EQ(Run("0 joystick 0 1\n10 joystick 0 0\n", 11.0), "");
  EXPECT_LT(walker->transform()->position().z, 0.0f) << "the wall did not stop the walker";
}

struct CameraCase {
  const char* name;
  Vector3 position;
  bool turning;
};

class ScriptWalkCameraTest : public ScriptWalkTest, public ::testing::WithParamInterface<CameraCase> {};

TEST_P(ScriptWalkCameraTest, WalksRoundTheWallToTheBenchAndLetsGo) {
  cameraObject->transform()->SetPosition(GetParam().position);
  cameraObject->transform()->LookAt({0, 0, 0});
  if (GetParam().turning) cameraObject->AddComponent<TurningCamera>();
  EXPECT_EQ(Run("0 walk-to Bench within 20\n", 20.0), "");
  EXPECT_LE(FromBench(), ScriptWalk::kArrivalRadius);
  EXPECT_GT(FromBench(), ScriptWalk::kArrivalRadius - 0.3f) << "it walked on past the arrival";
  EXPECT_EQ(stick->Direction(), Vector2{});
  EXPECT_LT(ranFor, 8.0) << "the way round is some 18 m, under 5 s at the walker's speed";
}

INSTANTIATE_TEST_SUITE_P(Cameras, ScriptWalkCameraTest,
                         ::testing::Values(CameraCase{"BehindTheWalker", {0, 8, -16}, false},
                                           CameraCase{"FromTheSideLookingDown", {15, 12, 3}, false},
                                           CameraCase{"FacingTheWalker", {2, 6, 14}, false},
                                           CameraCase{"TurningAsItWalks", {0, 10, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptWalkTest, FollowsTheViewToAnotherMainCamera) {
  engine::GameObject* other = Marker(world(), "OtherCamera", {14, 9, 6});
  other->SetTag("MainCamera");
  other->AddComponent<engine::Camera>();
  other->transform()->LookAt({0, 0, 0});
  other->SetActive(false);
  auto* cut = Marker(world(), "Cut", {})->AddComponent<Swap>();
  cut->from = cameraObject;
  cut->to = other;
  EXPECT_EQ(Run("0 walk-to Bench within 20\n", 20.0), "");
  EXPECT_FALSE(cameraObject->activeInHierarchy());
  EXPECT_LE(FromBench(), ScriptWalk::kArrivalRadius);
}

TEST_F(ScriptWalkTest, AnAvatarPutAwayMidWalkFailsTheLine) {
  auto* swap = Marker(world(), "Swap", {})->AddComponent<Swap>();
  swap->from = walker->gameObject();
  swap->to = Marker(world(), "Passer-by", {});
  EXPECT_EQ(Run("0 walk-to Bench within 20\n", 20.0),
            "script line 1: no active object named 'Player': 0 walk-to Bench within 20");
  EXPECT_NEAR(ranFor, 1.0, 0.1);
}

// As a build pad hides once the avatar steps onto it.
TEST_F(ScriptWalkTest, ATargetPutAwayMidWalkIsWalkedToWhereItStood) {
  auto* swap = Marker(world(), "Swap", {})->AddComponent<Swap>();
  swap->from = world().Find("Bench");
  swap->to = Marker(world(), "Passer-by", {});
  EXPECT_EQ(Run("0 walk-to Bench within 20\n", 20.0), "");
  EXPECT_FALSE(swap->from->activeInHierarchy());
  EXPECT_LE(FromBench(), ScriptWalk::kArrivalRadius);
}

// The avatar's guide line, shown and led to target, as a job's manager leads it.
ScrollingArrow* LeadGuideLine(engine::GameObject& avatar, engine::GameObject& target) {
  engine::GameObject* line = avatar.world().CreateObject(ScriptWalk::kGuideLineName, avatar.transform());
  auto* arrow = line->AddComponent<ScrollingArrow>();
  avatar.AddComponent<Player>()->scrollArrow = arrow;
  arrow->SetTarget(target.transform());
  return arrow;
}

// A mission's place changes from run to run; the script follows the line wherever it leads, to where it led when
// the walk began, as to a build pad that hides.
TEST_F(ScriptWalkTest, AWalkToTheGuideLineEndsWhereTheLineLeads) {
  engine::GameObject* bench = world().Find("Bench");
  LeadGuideLine(*walker->gameObject(), *bench);
  auto* swap = Marker(world(), "Swap", {})->AddComponent<Swap>();
  swap->from = bench;
  swap->to = Marker(world(), "Passer-by", {});
  EXPECT_EQ(Run("0 walk-to GuideLine within 20\n", 20.0), "");
  EXPECT_FALSE(bench->activeInHierarchy());
  EXPECT_LE(FromBench(), ScriptWalk::kArrivalRadius);
}

TEST_F(ScriptWalkTest, AGuideLineThatLeadsNowhereFailsAtOnceNamingTheLine) {
  ScrollingArrow* line = LeadGuideLine(*walker->gameObject(), *world().Find("Bench"));
  line->SetTarget(nullptr);  // no job, or a job that leads nowhere
  EXPECT_EQ(Run("0 walk-to GuideLine\n", 5.0),
            "script line 1: the avatar's guide line leads nowhere: 0 walk-to GuideLine");
  EXPECT_EQ(ranFor, 0.0);
}

// The mesh does not hold a parked car: the path runs into it and the walker stands against it until the thumb steps
// round, first to the right, then to the left where the right got nowhere.
TEST_F(ScriptWalkTest, AWalkerStoppedByWhatTheMeshDoesNotHoldStepsRoundItAndArrives) {
  const struct {
    const char* name;
    StickWalker::Blocker blocker;
  } cases[] = {
      {"a car across the way", {{-3.0f, -3.8f}, {3.0f, -3.2f}}},
      {"a car along the way, on its right", {{1.2f, -4.8f}, {6.0f, -3.0f}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    walker->transform()->SetPosition({0, 0, -5});
    walker->blockers = {c.blocker};
    EXPECT_EQ(Run("0 walk-to Bench within 20\n", 20.0), "");
    EXPECT_LE(FromBench(), ScriptWalk::kArrivalRadius);
  }
}

TEST_F(ScriptWalkTest, GivesUpPastItsLimitNamingTheLineAndLetsGo) {
  EXPECT_EQ(Run("0 walk-to Bench within 1.5\n", 5.0),
            "script line 1: did not reach 'Bench' within 1.5 s: 0 walk-to Bench within 1.5");
  EXPECT_NEAR(ranFor, 1.5, 0.05);
  EXPECT_GT(FromBench(), 3.0f);
  StepFor(1.0 / 30.0);  // the finger's lift is seen in the next frame
  EXPECT_EQ(stick->Direction(), Vector2{});
}

TEST_F(ScriptWalkTest, NothingToWalkOrNoWayThereFailsAtOnceNamingTheLine) {
  struct Case {
    const char* line;
    const char* problem;
    std::function<void()> setUp;
  };
  const Case cases[] = {
      {"0 walk-to Nowhere", "no active object named 'Nowhere'", [] {}},
      {"0 walk-to OnThePlatform", "no path from 'Player' to 'OnThePlatform'", [] {}},
      {"0 walk-to OutsideTheYard", "no navigable point near 'OutsideTheYard'", [] {}},
      {"0 walk-to Bench", "no active object named 'Player'", [this] { walker->gameObject()->SetActive(false); }},
      {"0 walk-to Bench", "no main camera to steer by", [this] { cameraObject->SetTag("Untagged"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    c.setUp();
    EXPECT_EQ(Run(std::string(c.line) + "\n", 5.0), std::string("script line 1: ") + c.problem + ": " + c.line);
    EXPECT_EQ(ranFor, 0.0);
    EXPECT_EQ(stick->Direction(), Vector2{});
  }
}

}  // namespace
