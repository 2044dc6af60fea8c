/*
 * Carries a kinematic ball and a trigger box into and out of each other and compares what their
 * ContactLogs heard with the expected words. The fixture starts the two apart with one step
 * already run. A test then changes a position, layer, parent or active state, steps, and reads the
 * logs. Take() returns what was heard and empties the log, so each check covers only the steps
 * since the last one.
 */
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Vector3;
using Heard = std::vector<std::string>;

// A kinematic ball that the test carries in and out of a trigger box.
class TriggersTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    zoneLog = zone->AddComponent<ContactLog>();
    ball = Ball("Ball", {5, 0, 0}, 0.25f);
    Body(ball, true);
    ballLog = ball->AddComponent<ContactLog>();
    // This step is taken with the ball 3.75 clear of the zone (5 - 1 - 0.25), so the first move
    // inside counts as an enter.
    Step();
  }
  void MoveBall(Vector3 to) {
    ball->transform()->SetPosition(to);
    Step();
  }
  engine::GameObject* zone = nullptr;
  engine::GameObject* ball = nullptr;
  ContactLog* zoneLog = nullptr;
  ContactLog* ballLog = nullptr;
};

TEST_F(TriggersTest, EnterStayExitReachBothSides) {
  MoveBall({0, 0, 0});
  EXPECT_EQ(zoneLog->Take(), Heard{"enter:Ball"});
  EXPECT_EQ(ballLog->Take(), Heard{"enter:Zone"});
  Step();
  EXPECT_EQ(zoneLog->Take(), Heard{"stay:Ball"});
  EXPECT_EQ(ballLog->Take(), Heard{"stay:Zone"});
  MoveBall({5, 0, 0});
  EXPECT_EQ(zoneLog->Take(), Heard{"exit:Ball"});
  EXPECT_EQ(ballLog->Take(), Heard{"exit:Zone"});
  // The ball stays outside for one more step, which shows that the exit is told once and not
  // repeated.
  Step();
  EXPECT_EQ(zoneLog->Take(), Heard{});
}

// A standing trigger rests between steps; moved by its transform, it meets what it is moved onto and leaves
// what it is moved off.
TEST_F(TriggersTest, AStandingTriggerMovedOntoAStillBodyEntersItAndMovedAwayExits) {
  Step(10);
  zone->transform()->SetPosition({5, 0, 0});
  Step();
  EXPECT_EQ(zoneLog->Take(), Heard{"enter:Ball"});
  zone->transform()->SetPosition({-5, 0, 0});
  Step();
  EXPECT_EQ(zoneLog->Take(), Heard{"exit:Ball"});
}

// MovePosition only asks for the move: the log is still empty before the step, and the step both
// moves the ball and reports the touch. At x 0.5 the ball spans 0.25 to 0.75, inside the zone's -1
// to 1.
TEST_F(TriggersTest, KinematicMovePositionEntersAtTheFixedStep) {
  ball->GetComponent<engine::Rigidbody>()->MovePosition({0.5f, 0, 0});
  EXPECT_EQ(zoneLog->heard, Heard{});
  Step();
  EXPECT_EQ(zoneLog->Take(), Heard{"enter:Ball"});
  EXPECT_EQ(ball->transform()->position(), Vector3(0.5f, 0, 0));
}

// The pair outlives the ball's inactive time. No exit is told while the ball is off, and the first
// step after it returns elsewhere finds the pair parted.
TEST_F(TriggersTest, DeactivatingSendsNoExitAndReactivatingOutsideDoes) {
  MoveBall({0, 0, 0});
  zoneLog->Take();
  ball->SetActive(false);
  Step(3);
  EXPECT_EQ(zoneLog->Take(), Heard{});
  ball->transform()->SetPosition({5, 0, 0});
  ball->SetActive(true);
  Step();
  EXPECT_EQ(zoneLog->Take(), Heard{"exit:Ball"});
}

// The pair is remembered while the ball is off, so coming back in the same place continues it as a
// stay.
TEST_F(TriggersTest, ReactivatingStillInsideNeitherEntersNorExits) {
  MoveBall({0, 0, 0});
  zoneLog->Take();
  ball->SetActive(false);
  Step();
  ball->SetActive(true);
  Step();
  EXPECT_EQ(zoneLog->Take(), Heard{"stay:Ball"});
}

TEST_F(TriggersTest, ReactivatingInsideANewTriggerEntersIt) {
  engine::GameObject* other = Box("Other", {10, 0, 0}, {2, 2, 2}, true);
  auto* otherLog = other->AddComponent<ContactLog>();
  ball->SetActive(false);
  ball->transform()->SetPosition({10, 0, 0});
  ball->SetActive(true);
  Step();
  EXPECT_EQ(otherLog->Take(), Heard{"enter:Ball"});
}

TEST_F(TriggersTest, DestroyingInsideSendsNoExit) {
  MoveBall({0, 0, 0});
  zoneLog->Take();
  engine.world().Destroy(ball);
  Step(3);
  EXPECT_EQ(zoneLog->Take(), Heard{});
}

TEST_F(TriggersTest, TriggerAgainstTriggerCountsWhenOneSideHasABody) {
  ball->GetComponent<engine::SphereCollider>()->SetIsTrigger(true);
  MoveBall({0, 0, 0});
  EXPECT_EQ(zoneLog->Take(), Heard{"enter:Ball"});
  EXPECT_EQ(ballLog->Take(), Heard{"enter:Zone"});
}

// Post, Overlapping and the zone all share the space round the origin, but none has a Rigidbody.
// The ball has one and rests far off at x 5.
TEST_F(TriggersTest, StandingCollidersWithoutBodiesNeverMeet) {
  engine::GameObject* post = Box("Post", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  post->AddComponent<ContactLog>();
  Box("Overlapping", {0.5f, 0, 0}, {2, 2, 2}, true);
  Step(2);
  EXPECT_EQ(zoneLog->Take(), Heard{});
  EXPECT_EQ(post->GetComponent<ContactLog>()->heard, Heard{});
}

TEST_F(TriggersTest, TheBodysObjectHearsItsChildsContacts) {
  engine::GameObject* carrier = engine.world().CreateObject("Carrier");
  carrier->transform()->SetPosition({-5, 0, 0});
  Body(carrier, true);
  auto* carrierLog = carrier->AddComponent<ContactLog>();
  engine::GameObject* bumper = Ball("Bumper", {-5, 0, 0}, 0.2f);
  // The bumper has the collider and the carrier has the body. Parenting leaves the bumper where it
  // is in the world, so moving the carrier from -5 to 0 takes it into the zone.
  bumper->transform()->SetParent(carrier->transform());
  Step();
  carrier->transform()->SetPosition({0, 0, 0});
  Step();
  EXPECT_EQ(carrierLog->Take(), Heard{"enter:Zone"});
  EXPECT_EQ(bumper->GetComponent<engine::SphereCollider>()->attachedRigidbody(),
            carrier->GetComponent<engine::Rigidbody>());
}

TEST_F(TriggersTest, IgnoredLayersDoNotTouch) {
  ball->SetLayer(8);
  engine.System<engine::PhysicsWorld>().IgnoreLayerCollision(0, 8);
  MoveBall({0, 0, 0});
  EXPECT_EQ(zoneLog->Take(), Heard{});
  // Lifting the ban while the ball is already inside gives an enter on the next step, with no move
  // needed.
  engine.System<engine::PhysicsWorld>().IgnoreLayerCollision(0, 8, false);
  Step();
  EXPECT_EQ(zoneLog->Take(), Heard{"enter:Ball"});
}

TEST_F(TriggersTest, AFastProjectileDoesNotTunnelThroughAThinTrigger) {
  engine::GameObject* sheet = Box("Sheet", {0, 0, 20}, {4, 4, 0.05f}, true);
  auto* sheetLog = sheet->AddComponent<ContactLog>();
  engine::GameObject* bullet = Ball("Bullet", {0, 0, 10}, 0.05f);
  engine::Rigidbody* body = Body(bullet, false, false);
  Step();
  body->SetVelocity({0, 0, 300});  // 6 m a step
  // From z 10 the steps end near 16, 22, 28 and 34. None of those places touches the sheet at 20,
  // so both events must come from the path swept between two steps.
  Step(4);
  EXPECT_EQ(sheetLog->Take(), (Heard{"enter:Bullet", "exit:Bullet"}));
  EXPECT_GT(bullet->transform()->position().z, 25.0f);
}

}  // namespace
}  // namespace physics_test
