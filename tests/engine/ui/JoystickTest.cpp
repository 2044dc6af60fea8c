/*
 * Checks how a joystick turns the pointer that holds it into a direction and a movement per frame.
 * The direction tests press and move through the pointer system directly, so the stick answers at
 * once without a frame. The frame test feeds raw touches into the engine's input instead, where
 * nothing reaches the stick until a frame is stepped.
 */
#include <cmath>
#include <vector>

#include "engine/ui/Joystick.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine {
namespace {

class JoystickTest : public UiFixture {
 protected:
  void SetUp() override {
    GameObject* area = MakeWidget("stick", MakeCanvas("hud", 0), {100, 100, 300, 300});
    stick = area->AddComponent<Joystick>();
  }
  Joystick* stick = nullptr;
  // Middle of the 300-pixel square that starts at (100, 100). The edge is therefore 150 pixels
  // away along each axis, which is the distance that reads as 1.
  const Vector2 centre{250, 250};
};

struct EdgeCase {
  const char* name;
  Vector2 to;  // offset from the centre
  Vector2 expected;
};

class JoystickEdges : public JoystickTest, public ::testing::WithParamInterface<EdgeCase> {};

// Length is limited on the vector, not per axis: the corner offset (150, 150) would be 1.41 long,
// so it reads about 0.707 on both axes.
TEST_P(JoystickEdges, DraggedToOrPastTheEdgeReadsLengthOne) {
  pointers().Press(0, centre);
  pointers().Move(0, centre + GetParam().to);
  EXPECT_NEAR(stick->Direction().Magnitude(), 1.0f, 1e-4f);
  EXPECT_NEAR(stick->Horizontal(), GetParam().expected.x, 1e-4f);
  EXPECT_NEAR(stick->Vertical(), GetParam().expected.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Edges, JoystickEdges,
                         ::testing::Values(EdgeCase{"Right", {150, 0}, {1, 0}}, EdgeCase{"Down", {0, -150}, {0, -1}},
                                           EdgeCase{"FarPastTheTop", {0, 900}, {0, 1}},
                                           EdgeCase{"Corner", {150, 150}, {std::sqrt(0.5f), std::sqrt(0.5f)}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JoystickTest, HalfwayReadsHalfAndReleaseCentres) {
  pointers().Press(0, centre);
  // 75 of the 150 pixels to the left gives -0.5.
  pointers().Move(0, centre + Vector2{-75, 0});
  EXPECT_NEAR(stick->Horizontal(), -0.5f, 1e-4f);
  pointers().Release(0, centre + Vector2{-75, 0});
  EXPECT_EQ(stick->Direction(), Vector2{});
}

TEST_F(JoystickTest, ThePointForADirectionReadsThatDirection) {
  pointers().Press(0, centre);
  pointers().Move(0, stick->ScreenPointFor({0.6f, -0.8f}));
  EXPECT_NEAR(stick->Horizontal(), 0.6f, 1e-4f);
  EXPECT_NEAR(stick->Vertical(), -0.8f, 1e-4f);
}

TEST_F(JoystickTest, TellsHowFarItsFingerMovedInEachFrameWhileHeld) {
  Input& input = engine.input();
  input.TouchDown(4, centre);
  Frame();
  EXPECT_EQ(stick->FrameDelta(), Vector2{}) << "pressed";
  struct Step {
    const char* name;
    std::vector<Vector2> moves;  // of the holding finger, in the frame
    Vector2 expected;
  };
  // Each step goes on from where the previous one left the finger: (280, 245) less (253, 250)
  // gives (27, -5), both moves summed.
  const Step steps[] = {
      {"moved less than a drag", {{253, 250}}, {3, 0}},
      {"moved twice in a frame", {{270, 240}, {280, 245}}, {27, -5}},
      {"stood still", {}, {}},
      {"moved back", {{260, 245}}, {-20, 0}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    for (Vector2 move : step.moves) input.TouchMove(4, move);
    Frame();
    EXPECT_EQ(stick->FrameDelta(), step.expected);
  }
  input.TouchDown(5, {900, 900});
  input.TouchMove(5, {950, 900});
  Frame();
  EXPECT_EQ(stick->FrameDelta(), Vector2{}) << "another finger moved";
  // The lift discards the 60 pixels moved earlier in the same frame.
  input.TouchMove(4, {200, 245});
  input.TouchUp(4);
  Frame();
  EXPECT_EQ(stick->FrameDelta(), Vector2{}) << "lifted after a move";
  Frame();
  EXPECT_EQ(stick->FrameDelta(), Vector2{}) << "lifted";
}

}  // namespace
}  // namespace engine
