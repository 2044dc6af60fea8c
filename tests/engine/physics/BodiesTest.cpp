/*
 * Runs rigid bodies and a four-wheeled car through the real physics step and checks where they end
 * up, how fast they move and what contacts they report. Scenes are built with the fixture's Box,
 * Ball and Body helpers, and Step advances time by 0.02 seconds a frame, so 150 frames make three
 * seconds. Results are compared with tolerances where the solver settles and exactly where a value
 * is merely stored.
 */
#include "engine/log/LogCapture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Vector3;

class BodiesTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    // A box one unit high centred at -0.5 has its top at y = 0, the height the resting positions
    // below are worked out from.
    ground = Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    // At 0.2 thick around z = 5, the near face of the wall is at z = 4.9.
    Box("Wall", {0, 1, 5}, {8, 2, 0.2f});
  }
  engine::GameObject* ground = nullptr;
};

TEST_F(BodiesTest, AFallingBoxComesToRestOnTheGroundAndHearsTheLanding) {
  engine::GameObject* crate = Box("Crate", {0, 3, 0}, {1, 1, 1});
  engine::Rigidbody* body = Body(crate, false);
  auto* log = crate->AddComponent<ContactLog>();
  auto* groundLog = ground->AddComponent<ContactLog>();
  Step(150);
  // The centre of a unit crate rests half its height above the ground, at 0.5, give or take what
  // the solver leaves.
  EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.03f);
  EXPECT_LT(body->velocity().Magnitude(), 0.05f);
  // One entry is expected in each log, so lying on the ground must not be reported as further
  // hits.
  EXPECT_EQ(log->heard, std::vector<std::string>{"hit:Ground"});
  EXPECT_EQ(groundLog->heard, std::vector<std::string>{"hit:Crate"});
}

TEST_F(BodiesTest, AWallStopsABodyPushedAtIt) {
  engine::GameObject* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
  engine::Rigidbody* body = Body(crate, false);
  body->SetFreezeRotation(true);
  Step(5);
  for (int i = 0; i < 100; ++i) {
    body->AddForce({0, 0, 20}, engine::ForceMode::Force);
    Step();
  }
  // The crate's front is half a unit ahead of its centre, so it should stop near 4.9 - 0.5 = 4.4.
  // The lower bound of 4.0 shows that it did reach the wall.
  EXPECT_LT(crate->transform()->position().z, 4.9f - 0.5f + 0.03f);
  EXPECT_GT(crate->transform()->position().z, 4.0f);
}

TEST_F(BodiesTest, ImpulseVelocityAndGravitySwitch) {
  engine::GameObject* crate = Box("Crate", {0, 0.5f, -5}, {1, 1, 1});
  engine::Rigidbody* body = Body(crate, false);
  body->SetMass(2.0f);
  Step(10);
  body->AddForce({0, 10, 0}, engine::ForceMode::Impulse);
  // An impulse acts at once, without a step. 10 divided by a mass of 2 gives 5.
  EXPECT_NEAR(body->velocity().y, 5.0f, 0.2f);
  body->SetUseGravity(false);
  body->SetVelocity({0, 1, 0});
  Step(10);
  EXPECT_NEAR(body->velocity().y, 1.0f, 1e-3f);
  body->SetVelocity(Vector3::Zero());
  EXPECT_EQ(body->velocity(), Vector3::Zero());
}

// Deactivating the object takes its body out of the simulation and drops its speed, here 10 along
// z. A velocity set in the meantime is applied when the object returns.
TEST_F(BodiesTest, ABodyTakenOutComesBackStill) {
  engine::GameObject* ball = Ball("Ball", {0, 5, -5}, 0.2f);
  engine::Rigidbody* body = Body(ball, false, false);
  body->SetVelocity({0, 0, 10});
  Step();
  ball->SetActive(false);
  EXPECT_EQ(body->velocity(), Vector3::Zero());
  body->SetVelocity({1, 0, 0});  // asked for while out: kept for the return
  ball->SetActive(true);
  Step();
  EXPECT_NEAR(body->velocity().x, 1.0f, 1e-4f);
  EXPECT_NEAR(body->velocity().z, 0.0f, 1e-4f);
}

TEST_F(BodiesTest, ZeroMassIsRefusedWithAWarning) {
  engine::Rigidbody* body = Body(Box("Crate", {0, 3, 0}, {1, 1, 1}), false);
  engine::LogCapture log;
  body->SetMass(0.0f);
  // The refused value leaves the mass at 1, what it was before the call.
  EXPECT_EQ(body->mass(), 1.0f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Rigidbody mass must be above zero; 0 was refused"));
}

TEST_F(BodiesTest, IgnoringTheGroundsLayerLetsABodyFallThrough) {
  engine::GameObject* crate = Box("Crate", {0, 3, -5}, {1, 1, 1}, false, 8);
  Body(crate, false);
  // The ground was made on the fixture's default layer 0 and the crate on layer 8, so this pair is
  // the one to switch off.
  engine.System<engine::PhysicsWorld>().IgnoreLayerCollision(0, 8);
  Step(60);
  EXPECT_LT(crate->transform()->position().y, -2.0f);
}

TEST_F(BodiesTest, AKinematicBodyPushesADynamicOne) {
  engine::GameObject* pusher = Box("Pusher", {-3, 0.5f, -5}, {1, 1, 1});
  engine::Rigidbody* kinematic = Body(pusher, true);
  engine::GameObject* crate = Box("Crate", {0, 0.5f, -5}, {1, 1, 1});
  Body(crate, false)->SetFreezeRotation(true);
  Step(5);
  for (int i = 1; i <= 50; ++i) {
    // Moves 0.1 a step, from -3 to -3 + 50 * 0.1 = 2. The two unit boxes touch once their centres
    // are one apart, so the crate should finish near x = 3, and 2.5 leaves some margin.
    kinematic->MovePosition({-3 + i * 0.1f, 0.5f, -5});
    Step();
  }
  EXPECT_NEAR(pusher->transform()->position().x, 2.0f, 1e-4f);
  EXPECT_GT(crate->transform()->position().x, 2.5f);
}

// A box on four wheels, driven by their motor torque and steered by the front pair.
class CarTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    Box("Ground", {0, -0.5f, 0}, {400, 1, 400});
    car = Box("Car", {0, 1, 0}, {1.6f, 0.5f, 3.6f});
    body = Body(car, false);
    body->SetMass(800);
    // The two front corners, with positive z, come first. Drive relies on this order when it
    // steers the wheels with index below 2.
    const Vector3 corners[] = {{-0.8f, -0.3f, 1.3f}, {0.8f, -0.3f, 1.3f}, {-0.8f, -0.3f, -1.3f}, {0.8f, -0.3f, -1.3f}};
    for (const Vector3& corner : corners) {
      engine::GameObject* object = engine.world().CreateObject("Wheel", car->transform());
      object->transform()->SetLocalPosition(corner);
      auto* wheel = object->AddComponent<engine::WheelCollider>();
      wheel->SetRadius(0.35f);
      wheels.push_back(wheel);
    }
    // Two seconds for the car to drop onto its wheels, so that the tests begin with it standing.
    Step(100);
  }
  // Leaves out the vertical part, so bouncing on the suspension does not count as driving.
  float GroundSpeed() const {
    const Vector3 v = body->velocity();
    return Vector3(v.x, 0, v.z).Magnitude();
  }
  // Torque goes to all four wheels and steering to the front two. The values stay set on the
  // wheels after the frames have run.
  void Drive(float torque, float steer, int frames) {
    for (int i = 0; i < 4; ++i) {
      wheels[i]->SetMotorTorque(torque);
      if (i < 2) wheels[i]->SetSteerAngle(steer);
    }
    Step(frames);
  }
  engine::GameObject* car = nullptr;
  engine::Rigidbody* body = nullptr;
  std::vector<engine::WheelCollider*> wheels;
};

TEST_F(CarTest, StandsOnItsWheels) {
  for (engine::WheelCollider* wheel : wheels) EXPECT_TRUE(wheel->isGrounded());
  EXPECT_GT(car->transform()->position().y, 0.4f);
  Step(100);
  EXPECT_LT(body->velocity().Magnitude(), 0.1f);
}

TEST_F(CarTest, MotorTorqueDrivesItForward) {
  Drive(600, 0, 150);
  EXPECT_GT(car->transform()->position().z, 3.0f);
  EXPECT_NEAR(car->transform()->position().x, 0.0f, 0.2f);
}

TEST_F(CarTest, PositiveSteerTurnsItRight) {
  Drive(600, 25, 150);
  EXPECT_GT(car->transform()->position().x, 0.5f);
  EXPECT_GT(car->transform()->eulerAngles().y, 10.0f);
  // The upper bound rejects a left turn reported as a large angle, such as 350 degrees.
  EXPECT_LT(car->transform()->eulerAngles().y, 180.0f);
}

TEST_F(CarTest, BrakesStopIt) {
  Drive(600, 0, 100);
  for (engine::WheelCollider* wheel : wheels) wheel->SetBrakeTorque(1000);
  // Read before another step runs, so this is still the driven speed although the brakes are
  // already set.
  const float speed = GroundSpeed();
  Drive(0, 0, 150);
  EXPECT_GT(speed, 3.0f);
  EXPECT_LT(GroundSpeed(), 0.05f);
}

TEST_F(CarTest, WheelsOffTheGroundAreNotGrounded) {
  car->transform()->SetPosition({0, 20, 0});
  // One step is enough for the wheels to look for the ground again, and too short for the car to
  // fall back from a height of 20.
  Step();
  for (engine::WheelCollider* wheel : wheels) EXPECT_FALSE(wheel->isGrounded());
}

}  // namespace
}  // namespace physics_test
