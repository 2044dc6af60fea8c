#include <gtest/gtest.h>

#include <vector>

#include "app/town/ScriptShoot.h"
#include "engine/math/Quaternion.h"

namespace {
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// The aim's errors must be the turns the camera rig makes: yaw about the up axis, right positive, and pitch,
// down positive, as Euler angles rotate the forward axis.
TEST(ScriptShootTest, TheAimErrorIsTheYawAndPitchThatTurnTheViewOntoTheWantedLine) {
  struct Case {
    const char* name;
    Vector2 from;  // pitch, yaw of the camera
    Vector2 to;    // pitch, yaw of the line to the target
  };
  const std::vector<Case> cases = {
      {"right", {0, 0}, {0, 30}},
      {"left and down", {0, 10}, {20, -40}},
      {"up from looking down", {25, 90}, {5, 95}},
      {"across the back, the short way", {0, 170}, {0, -170}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vector3 forward = Quaternion::Euler(c.from.x, c.from.y, 0) * Vector3::Forward();
    const Vector3 wanted = Quaternion::Euler(c.to.x, c.to.y, 0) * Vector3::Forward();
    const Vector2 error = ScriptShoot::AimError(forward, wanted);
    float yaw = c.to.y - c.from.y;
    if (yaw > 180) yaw -= 360;
    if (yaw < -180) yaw += 360;
    EXPECT_NEAR(error.x, yaw, 0.01f);
    EXPECT_NEAR(error.y, c.to.x - c.from.x, 0.01f);
  }
}

// A drag to the right turns right; one toward the bottom of the screen turns the view up, as the touch field
// reads it; no thumb moves further than it can in a frame.
TEST(ScriptShootTest, TheDragTurnsAShareOfTheErrorAndIsHeldToAThumbsReach) {
  const Vector2 small = ScriptShoot::DragFor(2.0f, -1.0f, 10.0f);
  EXPECT_GT(small.x, 0.0f);
  EXPECT_GT(small.y, 0.0f);
  EXPECT_LT(small.x * 10.0f, 2.0f) << "less than the whole error, which the camera's smoothing would overshoot";
  const Vector2 large = ScriptShoot::DragFor(-170.0f, 90.0f, 1.0f);
  EXPECT_FLOAT_EQ(large.x, -2.0f);
  EXPECT_FLOAT_EQ(large.y, -2.0f);
  EXPECT_EQ(ScriptShoot::DragFor(5.0f, 5.0f, 0.0f), Vector2{}) << "a rig that does not turn is not dragged";
}

}  // namespace
