/*
 * Feeds touches to the engine by hand and steps time, because lookups see a touch as of the latest
 * step. Fingers are looked up by id, whatever their index.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "support/ManualEngineTest.h"

namespace engine {
namespace {

using InputTest = ManualEngineTest;

TEST_F(InputTest, ATouchIsFoundByItsFingerWhateverItsPlaceInTheList) {
  Input& input = engine.input();
  // Finger 8 lands first, so neither id matches its place in the list.
  input.TouchDown(8, {10, 10});
  input.TouchDown(3, {500, 20});
  StepFor(0.1);
  input.TouchUp(8);
  input.TouchMove(3, {520, 30});
  StepFor(0.1);
  const std::optional<Touch> lifted = Input::GetTouchById(8);
  ASSERT_TRUE(lifted);
  EXPECT_EQ(lifted->phase, TouchPhase::Ended);
  const std::optional<Touch> moving = Input::GetTouchById(3);
  ASSERT_TRUE(moving);
  EXPECT_EQ(moving->position, (Vector2{520, 30}));
  // Movement since the previous step: 520 - 500 and 30 - 20.
  EXPECT_EQ(moving->deltaPosition, (Vector2{20, 10}));
  EXPECT_FALSE(Input::GetTouchById(5));
  StepFor(0.1);
  EXPECT_FALSE(Input::GetTouchById(8)) << "gone the frame after it lifted";
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
}

}  // namespace
}  // namespace engine
