/*
 * Drives the avatar through the HUD stick, the space key and direct Jump calls, and checks the
 * outcome in its position, velocity, counters and animator. Walking, jumping, stepping up,
 * climbing and freezing each run on the flat ground of PlayerFixture, with obstacles added by the
 * test that needs them. A push stays in force until Release, so frames stepped after it keep
 * walking the avatar. Expected speeds and heights follow from the fixture's tuning.
 */
#include "Scripts/Player/PlayerMove.h"

#include <cmath>
#include <functional>
#include <string>

#include "Scripts/UI/InGame/InGamePanel.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "tests/Scripts/Player/PlayerFixture.h"

namespace player_test {
namespace {

using engine::Vector2;
using engine::Vector3;

class PlayerMoveTest : public PlayerFixture {};

struct JumpWay {
  const char* name;
  // Takes the fixture as an argument because the lambdas are not members of it: they reach only
  // its public part, such as Frame, Move, Config and player.
  std::function<void(PlayerFixture&)> jump;
};

class PlayerJumpTest : public PlayerFixture, public ::testing::WithParamInterface<JumpWay> {
 protected:
  void Jump() { GetParam().jump(*this); }
  // The highest the feet get over the next second.
  float Peak() {
    // A jump leaves at 6.5 / 1.5 = 4.33 m/s and is back down after 2 x 4.33 / 9.81 = 0.88 s, so
    // the 60 frames also cover the landing that the checks after Peak rely on.
    float peak = Position().y;
    for (int i = 0; i < 60; ++i) {
      Frame();
      peak = std::max(peak, Position().y);
    }
    return peak;
  }
};

TEST_P(PlayerJumpTest, AJumpLiftsAboutAMetreAndASecondOneWaitsForTheLanding) {
  Jump();
  Frame();
  EXPECT_TRUE(player->isJumping);
  Jump();  // in the air
  // The tuning allows a single jump, so the call in the air is not counted; landing sets the count
  // back to 0.
  EXPECT_EQ(player->jumpCount, 1);
  EXPECT_NEAR(Peak(), 0.96f, 0.1f);  // 6.5 N s on 1.5 kg
  EXPECT_FALSE(player->isJumping) << "landed";
  EXPECT_EQ(player->jumpCount, 0);
  Jump();
  Frame();
  EXPECT_EQ(player->jumpCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Ways, PlayerJumpTest,
                         ::testing::Values(JumpWay{"SpaceKey",
                                                   [](PlayerFixture& f) {
                                                     // The key is held across one frame for the game to
                                                     // see it, then let go so that the next jump is a new
                                                     // press.
                                                     engine::Input::Current().KeyDown("space");
                                                     f.Frame();
                                                     engine::Input::Current().KeyUp("space");
                                                   }},
                                           JumpWay{"HudButton",
                                                   [](PlayerFixture& f) { f.Move().Jump(true, 1.0f, 0.0f); }}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedJump {
  const char* name;
  std::function<void(PlayerFixture&)> before;
};

class PlayerRefusedJumpTest : public PlayerFixture, public ::testing::WithParamInterface<RefusedJump> {};

TEST_P(PlayerRefusedJumpTest, NoJumpLeavesTheGround) {
  GetParam().before(*this);
  Move().Jump(true, 1.0f, 0.0f);
  // After 20 frames a real jump would be about 0.9 m up, far above the 0.05 m allowed below.
  Frames(20);
  EXPECT_EQ(player->jumpCount, 0);
  EXPECT_LT(Position().y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    States, PlayerRefusedJumpTest,
    ::testing::Values(RefusedJump{"Frozen", [](PlayerFixture& f) { f.player->PlayerCantMove(); }},
                      RefusedJump{"Dead", [](PlayerFixture& f) { f.player->Die(); }},
                      RefusedJump{"ClimbingUp", [](PlayerFixture& f) { f.Config().stateMove = StateMove::Move_Up; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerMoveTest, ASlightPushTurnsWithoutWalkingAndAnyPushBeyondWalksAtOneSpeed) {
  struct PushCase {
    const char* name;
    float push;
    bool walks;
  };
  const PushCase cases[] = {{"JustUnderTheThreshold", 0.09f, false}, {"JustBeyond", 0.12f, true}, {"Full", 1.0f, true}};
  for (const PushCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Vector3 start = Position();
    const Vector3 facing = player->transform()->forward();
    Push({c.push, 0.0f});
    Frames(30);
    EXPECT_GT(Vector3::Dot(player->transform()->forward(), Vector3::Right()), Vector3::Dot(facing, Vector3::Right()))
        << "turned toward +x";
    EXPECT_EQ(player->isMoving, c.walks);
    // The tuning's 4.0 + 1.5 gives 5.5 m/s for a push of 0.12 as well as for a full one.
    if (c.walks) EXPECT_NEAR(Flat(Body().velocity()).Magnitude(), 5.5f, 0.05f);  // speed + upSpeed
    else EXPECT_LT(Vector3::Distance(Flat(Position()), Flat(start)), 0.01f);
    Release();
    // Facing +z again gives the next case something to turn; an avatar already facing +x would
    // fail the strict comparison above.
    player->transform()->SetRotation(engine::Quaternion::Identity());
    Frames(10);
  }
}

TEST_F(PlayerMoveTest, WhileAimingTheAvatarStrafesAlongTheStickAndKeepsFacingAhead) {
  UIManager::Instance()->InGamePanel->isShooting = true;
  Push({1.0f, 0.0f});
  Frames(30);
  EXPECT_GT(Position().x, 1.0f);
  EXPECT_NEAR(std::abs(Position().z), 0.0f, 0.05f);
  EXPECT_NEAR(Vector3::Dot(player->transform()->forward(), Vector3::Forward()), 1.0f, 1e-4f);
}

TEST_F(PlayerMoveTest, AnObstacleAheadStopsTheWalkButNotTheJump) {
  Solid("Wall", kBuilding, {0, 2, 0.8f}, {4, 4, 0.2f});
  Push({0.0f, 1.0f});
  Frames(30);
  EXPECT_TRUE(Move().IsObtacleFont());
  const float stoppedAt = Position().z;
  // The wall is 0.2 m thick around z 0.8, so its near face is at 0.7 and the avatar's centre stops
  // one radius before it.
  EXPECT_LT(stoppedAt, 0.7f - PlayerPrefab::kRadius + 0.01f);
  Move().Jump(true, 1.0f, 0.0f);
  Frames(10);
  EXPECT_GT(Position().y, 0.5f) << "still rising";
  // The stick is still pushed at the wall, yet the jump must gain no sideways speed from it.
  EXPECT_EQ(Flat(Body().velocity()).Magnitude(), 0.0f);
  EXPECT_NEAR(Position().z, stoppedAt, 0.01f);
}

struct StepCase {
  const char* name;
  float height;  // metres
  bool climbed;
};

class PlayerStepTest : public PlayerFixture, public ::testing::WithParamInterface<StepCase> {};

// A platform 0.5 m ahead on the stair layer, long enough to walk on.
TEST_P(PlayerStepTest, TheAvatarStepsUpWhatIsLowerThanItsStepHeight) {
  const float height = GetParam().height;
  // Spans z 0.5 to 4.5 with its top at the tested height, so an avatar that climbed is still on it
  // when the frames end.
  Solid("Platform", kStair, {0, height / 2, 2.5f}, {2, height, 4});
  Push({0.0f, 1.0f});
  Frames(48);  // 4.1 m: the hop off the riser has settled
  if (GetParam().climbed) {
    EXPECT_NEAR(Position().y, height, 0.02f) << "on the platform";
    EXPECT_GT(Position().z, 2.0f);
  } else {
    EXPECT_LT(Position().y, 0.05f);
    EXPECT_LT(Position().z, 0.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, PlayerStepTest,
                         ::testing::Values(StepCase{"AStairStep", 0.2f, true}, StepCase{"AKerb", 0.1f, true},
                                           StepCase{"AboveTheStepHeight", 0.6f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerMoveTest, OnALadderTheStickClimbsAndAReleasedStickHangsStillWithGravityOff) {
  Solid("Ladder", kLadder, {0, 2, 0.4f}, {0.8f, 4, 0.2f});
  Push({0.0f, 1.0f});
  Frames(60);
  EXPECT_TRUE(Move().IsHitLadder());
  EXPECT_EQ(Config().stateMove, StateMove::Move_Up);
  EXPECT_GT(Position().y, 1.0f);
  Release();
  // Lets the release take effect before the height is recorded.
  Frames(2);
  const float hangingAt = Position().y;
  Frames(60);
  EXPECT_NEAR(Position().y, hangingAt, 1e-3f);
  EXPECT_FALSE(Body().useGravity());
  // The climb is paused, not left: the animator's speed is 0 while its climbing flag stays set.
  EXPECT_EQ(player->playerAnimator->animator->speed, 0.0f) << "the climbing pose holds";
  EXPECT_TRUE(player->playerAnimator->animator->GetBool("IsClimpingUp"));
}

// A screen opening under a running avatar used to leave it sliding on.
TEST_F(PlayerMoveTest, FreezingStopsTheWalkAtOnceAndIgnoresTheStick) {
  Push({0.0f, 1.0f});
  Frames(30);
  player->PlayerCantMove();
  // Read without stepping a frame, so the call itself has to clear the speed.
  EXPECT_EQ(Flat(Body().velocity()).Magnitude(), 0.0f);
  const Vector3 frozenAt = Position();
  Frames(30);
  EXPECT_LT(Vector3::Distance(Position(), frozenAt), 0.01f);
  player->PlayerCanMove();
  // The stick was never released, so the same push must carry the avatar on once it is unfrozen.
  Frames(30);
  EXPECT_GT(Position().z, frozenAt.z + 1.0f);
}

TEST_F(PlayerMoveTest, TheShadowDustAndRunSoundFollowTheGroundAndTheWalk) {
  const auto shown = [](const engine::Handle<engine::GameObject>& object) { return object->activeSelf(); };
  EXPECT_TRUE(shown(Move().shadowFake));
  EXPECT_FALSE(shown(Move().effectMove));
  Push({0.0f, 1.0f});
  Frames(5);
  EXPECT_TRUE(shown(Move().effectMove));
  EXPECT_TRUE(shown(Move().sfxRun));
  EXPECT_FALSE(shown(Move().sfxClimb));
  Move().Jump(true, 1.0f, 0.0f);
  Frames(5);
  EXPECT_FALSE(shown(Move().shadowFake));
  // The push still holds here; being off the ground is what silences the run.
  EXPECT_FALSE(shown(Move().sfxRun));
}

}  // namespace
}  // namespace player_test
