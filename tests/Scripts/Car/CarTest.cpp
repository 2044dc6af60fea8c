#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Car/AntiStuckSystem.h"
#include "Scripts/Car/Car.h"
#include "Scripts/Car/UICarMove.h"
#include "Scripts/Data/Content/TownLayout.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "scenes/CarPrefabs.h"
#include "support/EngineFixture.h"

namespace car_test {
namespace {

using engine::Vector3;

constexpr int kGround = 8;
constexpr int kBuilding = 9;

// A car of the town's template on flat ground at the origin, facing +z, and the HUD's overlay.
class CarFixture : public enginetest::EngineTest {
 protected:
  CarFixture() {
    engine::LayerMask::SetLayerName(kGround, "Ground");
    engine::LayerMask::SetLayerName(kBuilding, "Building");
    layout.layers = {{kGround, "Ground"}, {kBuilding, "Building"}};
    Solid("Ground", kGround, {0, -0.5f, 0}, {600, 1, 600});
    car = CarPrefabs::Add(engine.resources(), layout, Cars::Car1);
    car = engine::Instantiate(*car->gameObject(), {}, engine::Quaternion::Identity())->GetComponent<Car>();
    overlay = world().CreateObject("CarControls")->AddComponent<UICarMove>();
    overlay->groundLayers = engine::LayerMask::GetMask({"Ground"});
    Frames(30);  // settled on its wheels
  }

  engine::GameObject* Solid(const std::string& name, int layer, Vector3 at, Vector3 size) {
    engine::GameObject* object = world().CreateObject(name);
    object->transform()->SetPosition(at);
    object->SetLayer(layer);
    object->AddComponent<engine::BoxCollider>()->SetSize(size);
    return object;
  }
  Vector3 ExitSpot() const { return overlay->FindSafeExitPosition(*car->transform(), *car); }
  Vector3 CarAt() const { return car->transform()->position(); }

  TownLayout layout;
  Car* car = nullptr;
  UICarMove* overlay = nullptr;
};

struct ExitCase {
  const char* name;
  std::vector<std::pair<Vector3, Vector3>> walls;  // centre and size, around the car at the origin
  Vector3 expected;                                // before the raise
  const char* line;                                // the info line said, or none
};

class ExitSearchTest : public CarFixture, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitSearchTest, TheFirstFreeSpotInOrderIsTakenAndRaised) {
  for (const auto& [at, size] : GetParam().walls) Solid("Wall", kBuilding, at, size);
  Frame();
  const Vector3 spot = ExitSpot();
  const Vector3 expected = GetParam().expected + Vector3::Up() * UICarMove::kRaise;
  EXPECT_NEAR(spot.x, expected.x, 0.05f);
  EXPECT_NEAR(spot.y, expected.y + CarAt().y, 0.05f);
  EXPECT_NEAR(spot.z, expected.z, 0.05f);
  const std::vector<std::string> infos = log.Texts(engine::LogLevel::Info);
  if (GetParam().line) EXPECT_EQ(infos, std::vector<std::string>{GetParam().line});
  else EXPECT_TRUE(infos.empty());
}

// Walls: the exit side (-x), the far side (+x), behind and ahead; 3 m high, so no step beside the car is free.
const std::pair<Vector3, Vector3> kLeftWall{{-1.5f, 1.5f, 0}, {0.6f, 3, 8}};
const std::pair<Vector3, Vector3> kRightWall{{1.5f, 1.5f, 0}, {0.6f, 3, 8}};
// A low slab (not ground) round and under the car: every spot's sphere touches it.
const std::pair<Vector3, Vector3> kSlab{{0, 0.0f, 0}, {8, 0.1f, 10}};

INSTANTIATE_TEST_SUITE_P(
    Cases, ExitSearchTest,
    ::testing::Values(ExitCase{"AFreeExitPointIsTaken", {}, CarPrefabs::kExitPoint, nullptr},
                      ExitCase{"ABlockedExitPointGivesTheRightSide",
                               {kLeftWall},
                               {1, 0, 0},
                               "Found safe offset position: (1.00, -0.03, 0.00)"},
                      ExitCase{"BothSidesBlockedGiveTheBack",
                               {kLeftWall, kRightWall},
                               {0, 0, -1},  // under the car's tail: the offsets are unit steps from its centre
                               "Found safe offset position: (0.00, -0.03, -1.00)"},
                      ExitCase{"EverythingBlockedAndNoMeshFallsBackTowardTheExitPoint",
                               {kSlab},
                               {-UICarMove::kFallbackDistance, 0, 0},
                               nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarFixture, ASpotWhoseGroundIsMoreThanHalfAMetreAwayIsRejected) {
  Solid("Ledge", kGround, {-1.3f, 0.35f, 0}, {1.2f, 0.7f, 1.2f});  // ground 0.7 m up on the left
  Solid("Step", kGround, {1.3f, 0.2f, 0}, {1.2f, 0.4f, 1.2f});     // 0.4 m up on the right
  Frame();
  const Vector3 above{0, 0.75f, 0};  // the probe starts over both
  EXPECT_FALSE(overlay->IsPositionSafe(CarAt() + Vector3{-1.3f, 0, 0} + above, *car->transform()));
  EXPECT_TRUE(overlay->IsPositionSafe(CarAt() + Vector3{1.3f, 0, 0} + above, *car->transform()));
}

TEST_F(CarFixture, TheCarsOwnPartsAndItsZoneDoNotBlockASpotButItsBodyUnderIt) {
  EXPECT_TRUE(overlay->IsPositionSafe(CarAt() + Vector3{1, 0, 0}, *car->transform()))
      << "the zone around the car is a trigger";
  EXPECT_FALSE(overlay->IsPositionSafe(CarAt() + Vector3{0, 1.2f, 0}, *car->transform()))
      << "the ground probe lands on the car's roof";
}

TEST_F(CarFixture, HeldThrottleDrivesTheCarAtTownSpeedStraightAhead) {
  engine::GameObject* pad = world().CreateObject("Pad");
  auto* throttle = pad->AddComponent<engine::HoldButton>();
  auto* spare = pad->AddComponent<engine::HoldButton>();
  CarController& controller = *car->carController;
  controller.SetButtons(throttle, spare, spare, spare, spare);
  engine::PointerEventData finger;
  throttle->OnPointerDown(finger);
  Frames(8 * 60);
  const float speed = controller.ForwardSpeed();
  EXPECT_GT(speed, 10.0f) << "a town car reaches its top speed within seconds";
  EXPECT_LT(speed, controller.topSpeed + 1.0f);
  EXPECT_NEAR(CarAt().x, 0.0f, 0.5f) << "it grips and keeps straight";
  EXPECT_GT(car->transform()->up().y, 0.99f);
  throttle->OnPointerUp(finger);
  controller.ClearButtons();
  Frames(5 * 60);
  EXPECT_LT(controller.body->velocity().Magnitude(), 0.1f) << "a parked car holds its brakes";
}

TEST_F(CarFixture, ACarOnItsRoofIsSetBackOnItsWheels) {
  car->transform()->SetPositionAndRotation({0, 1.5f, 0}, engine::Quaternion::Euler(0, 90, 180));
  Frames(60);
  ASSERT_LT(car->transform()->up().y, 0.0f) << "it lies on its roof";
  Frames(5 * 60);  // set back, dropped and settled
  EXPECT_GT(car->transform()->up().y, 0.99f);
  EXPECT_NEAR(car->transform()->eulerAngles().y, 90.0f, 5.0f) << "facing the way it lay";
  EXPECT_EQ(log.Texts(engine::LogLevel::Info),
            std::vector<std::string>{"CarController: Car_Car1 lay on its side or roof; set back on its wheels"});
}

TEST_F(CarFixture, AWheelAgainstAKerbGrowsByTheKerbsReachAndShrinksBackOnceClear) {
  AntiStuckSystem& wheel = *car->gameObject()->GetComponentsInChildren<AntiStuckSystem>()[0];
  car->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);  // held still against the kerb
  auto* pedal = world().CreateObject("Pad")->AddComponent<engine::HoldButton>();
  car->carController->SetButtons(pedal, pedal, pedal, pedal, pedal);  // with a driver at the wheel
  const float first = wheel.originalRadius();
  const Vector3 centre = wheel.wheelModel->position();
  // A kerb reaching 0.1 m into the front of the wheel.
  engine::GameObject* kerb = Solid("Kerb", kBuilding, centre + Vector3{0, 0, first - 0.1f + 0.5f}, {3.0f, 0.05f, 1.0f});
  Frames(120);
  EXPECT_NEAR(wheel.wheelCollider->radius(), first + 0.1f, 0.01f);
  engine::Destroy(kerb);
  Frames(120);
  EXPECT_NEAR(wheel.wheelCollider->radius(), first, 0.01f);
}

// A parked car casts no rays: its wheels keep their size by a kerb until it moves or is driven.
TEST_F(CarFixture, AParkedWheelByAKerbKeepsItsRadius) {
  AntiStuckSystem& wheel = *car->gameObject()->GetComponentsInChildren<AntiStuckSystem>()[0];
  car->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
  const float first = wheel.originalRadius();
  Solid("Kerb", kBuilding, wheel.wheelModel->position() + Vector3{0, 0, first - 0.1f + 0.5f}, {3.0f, 0.05f, 1.0f});
  Frames(120);
  EXPECT_FLOAT_EQ(wheel.wheelCollider->radius(), first);
}

struct ReachCase {
  const char* name;
  float steer;     // degrees
  Vector3 across;  // of the kerb from the wheel's centre: x across, y up, in the steered wheel's frame
  float ahead;     // +1 ahead of the wheel, -1 behind it
  float reachIn;   // metres the kerb's near face stands inside the wheel's first radius
  Vector3 size;    // of the kerb, one metre deep
  float expected;  // metres the fan finds
};

class WheelReachTest : public CarFixture, public ::testing::WithParamInterface<ReachCase> {};

// Raised clear of the ground and held still, a wheel's fan meets a kerb wherever one of its rays can reach it.
TEST_P(WheelReachTest, TheFanFindsHowDeepAKerbReachesIntoTheWheel) {
  const ReachCase& c = GetParam();
  AntiStuckSystem& wheel = *car->gameObject()->GetComponentsInChildren<AntiStuckSystem>()[0];
  car->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
  car->transform()->SetPosition(CarAt() + Vector3::Up());
  Frames(3);  // the wheels hang at their suspension's length
  const float first = wheel.originalRadius();
  const engine::Quaternion turn = engine::Quaternion::AngleAxis(c.steer, Vector3::Up());
  const Vector3 offset = c.across + Vector3::Forward() * (c.ahead * (first - c.reachIn + 0.5f));
  engine::GameObject* kerb = world().CreateObject("Kerb");
  kerb->transform()->SetPositionAndRotation(wheel.wheelModel->position() + turn * offset, turn);
  kerb->AddComponent<engine::BoxCollider>()->SetSize(c.size);
  wheel.wheelCollider->SetSteerAngle(c.steer);
  EXPECT_NEAR(wheel.Penetration(), c.expected, 0.005f);
}

constexpr float kHalfWidth = 0.15f * 0.5f;  // the template's wheel width, halved
const Vector3 kKerb{3.0f, 0.05f, 1.0f};

INSTANTIATE_TEST_SUITE_P(
    Kerbs, WheelReachTest,
    ::testing::Values(
        ReachCase{"NothingInReachIsNoDepth", 0, {0, 0, 0}, 1, -0.1f, kKerb, 0.0f},
        ReachCase{"AKerbAheadReachingInATenth", 0, {0, 0, 0}, 1, 0.1f, kKerb, 0.1f},
        ReachCase{"AWallBehindReachingInATenth", 0, {0, 0, 0}, -1, 0.1f, {3, 1, 1}, 0.1f},
        ReachCase{"AKerbAboveTheAxleIsNotMet", 0, {0, 0.1f, 0}, 1, 0.1f, kKerb, 0.0f},
        ReachCase{"AKerbJustPastTheWheelsSideIsNotMet", 0, {kHalfWidth + 0.26f, 0, 0}, 1, 0.1f, {0.5f, 0.05f, 1}, 0.0f},
        ReachCase{"AKerbJustInsideTheWheelsSideIsMet", 0, {kHalfWidth + 0.24f, 0, 0}, 1, 0.1f, {0.5f, 0.05f, 1}, 0.1f},
        // The fan turns with the steer about the wheel's own axle, whose ends stay put: one
        // end's rays start nearer the turned kerb by half the width times the steer's sine.
        ReachCase{"ASteeredWheelMeetsAKerbAcrossItsWay", 30, {0, 0, 0}, 1, 0.1f, kKerb, 0.1f + kHalfWidth * 0.5f},
        ReachCase{"ASteeredWheelMeetsAKerbBehindIt", -90, {0, 0, 0}, -1, 0.05f, {3, 1, 1}, 0.05f + kHalfWidth}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace car_test
