/*
 * Checks how ScriptDrive::FingersFor turns a heading offset, a speed and the distance left into
 * four pressed or released controls. It is called as a plain function of three numbers, so no
 * world or engine is needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/town/ScriptDrive.h"

namespace {

struct FingersCase {
  const char* name;
  float offset;    // degrees, right positive
  float speed;     // metres per second
  float distance;  // metres to go
  bool throttle;
  bool brake;
  bool left;
  bool right;
};

TEST(ScriptDriveTest, TheThumbSteersPastTheDeadZoneAndKeepsToTheSpeedOfTheRoadAhead) {
  // Cases come in close pairs around a change. Steering starts between 5.9 and 6.1 degrees. The
  // speed aimed for falls on a sharp turn or near the end: 5 m/s on an open road presses the
  // throttle and 11 releases both pedals, while 9 m/s with 10 m to go brakes.
  const std::vector<FingersCase> cases = {
      {"StraightOnTheOpenRoadPresses", 0.0f, 5.0f, 100.0f, true, false, false, false},
      {"JustInsideTheDeadZoneHoldsStraight", 5.9f, 5.0f, 100.0f, true, false, false, false},
      {"JustPastItSteersRight", 6.1f, 5.0f, 100.0f, true, false, false, true},
      {"TheOtherWaySteersLeft", -6.1f, 5.0f, 100.0f, true, false, true, false},
      {"AtCruisingSpeedLetsGo", 0.0f, 11.0f, 100.0f, false, false, false, false},
      {"ASharpTurnAtSpeedBrakes", 40.0f, 10.0f, 100.0f, false, true, false, true},
      {"ASharpTurnSlowlyPresses", 40.0f, 3.0f, 100.0f, true, false, false, true},
      {"TheLastStretchBrakesAFastCar", 0.0f, 9.0f, 10.0f, false, true, false, false},
      {"TheLastStretchCreepsOn", 0.0f, 3.0f, 10.0f, true, false, false, false},
  };
  for (const FingersCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ScriptDrive::Fingers fingers = ScriptDrive::FingersFor(c.offset, c.speed, c.distance);
    EXPECT_EQ(fingers.throttle, c.throttle);
    EXPECT_EQ(fingers.brake, c.brake);
    EXPECT_EQ(fingers.left, c.left);
    EXPECT_EQ(fingers.right, c.right);
  }
}

}  // namespace
