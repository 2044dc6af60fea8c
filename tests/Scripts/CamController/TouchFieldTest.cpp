/*
 * Tests how the touch field tells taps from drags. A young touch that moves little in a frame
 * gives no drag, an older one gives each move, and a touch lifted young is a tap that selects the
 * ally under it. Touch plays one whole touch and returns the drag read in each frame, while tests
 * that need a second finger or uneven moves drive the input themselves.
 */
#include "Scripts/CamController/TouchField.h"

#include <string>
#include <vector>

#include "Scripts/AIBot/Ally.h"
#include "Scripts/GameManger/GameController.h"
#include "core/Runtime/TickableManager/TickManager.h"
#include "tests/Scripts/CamController/CameraRigFixture.h"

namespace {

// An ally stands in the middle of the view, so a tap in the middle selects it.
class TouchFieldTest : public CameraRigFixture {
 protected:
  static constexpr engine::Vector2 kMiddle{960.0f, 540.0f};

  TouchFieldTest() {
    world().CreateObject("TickManager")->AddComponent<ZorvGame::Core::Runtime::TickManager::TickManager>();
    game = world().CreateObject("GameController")->AddComponent<GameController>();
    ally = Wall("Ally", {0.1f, 0.0f, 5.0f}, {2.0f, 2.0f, 2.0f})->AddComponent<Ally>();
    Frame();
  }

  // The finger goes down in the middle, moves by step each frame, and lifts;
  // the drags the field gave, frame by frame.
  std::vector<engine::Vector2> Touch(engine::Vector2 step, int frames) {
    std::vector<engine::Vector2> drags;
    engine::Vector2 at = kMiddle;
    engine.input().TouchDown(kFinger, at);
    Frame();
    // The press gives entry 0, so entry n belongs to the nth move and there are frames + 1
    // entries.
    drags.push_back(field->TouchDist());
    for (int i = 0; i < frames; ++i) {
      at += step;
      engine.input().TouchMove(kFinger, at);
      Frame();
      drags.push_back(field->TouchDist());
    }
    // Lifted after the last entry, so what the field gives from then on is not in the result.
    Lift();
    return drags;
  }

  static float Turned(const std::vector<engine::Vector2>& drags) {
    float sum = 0.0f;
    // Lengths are added, not vectors, so moves there and back do not cancel out.
    for (engine::Vector2 drag : drags) sum += drag.Magnitude();
    return sum;
  }

  GameController* game = nullptr;
  Ally* ally = nullptr;
};

// Turning and tapping are judged apart: a quick move of eleven pixels does both.
struct TouchCase {
  const char* name;
  engine::Vector2 step;  // pixels a frame (60 frames a second)
  int frames;            // of moving, after the frame it went down in
  bool turns;
  bool taps;
};

class TouchFieldTapTest : public TouchFieldTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TouchFieldTapTest, AYoungTouchNearWhereItWasTurnsNothingAndIsATap) {
  // Touch runs to the lift here, and the next line reads the selection it left, so the two lines
  // cannot be swapped.
  EXPECT_EQ(Turned(Touch(GetParam().step, GetParam().frames)) > 0.0f, GetParam().turns);
  EXPECT_EQ(game->GetSelectedAlly() == ally, GetParam().taps);
}

// The values lie on both sides of the limits. A step of {6, -8} is exactly 10 pixels and turns
// nothing, though six of them add up to 60, while 11 pixels in one frame do turn. Ten still frames
// are about 0.17 s and thirteen about 0.22 s, around the fifth of a second that ends a tap.
INSTANTIATE_TEST_SUITE_P(Touches, TouchFieldTapTest,
                         ::testing::Values(TouchCase{"StillAndLiftedAtOnce", {0, 0}, 0, false, true},
                                           TouchCase{"TenPixelsAFrameForATenthOfASecond", {6, -8}, 6, false, true},
                                           TouchCase{"StillForNearlyAFifthOfASecond", {0, 0}, 10, false, true},
                                           TouchCase{"MovedElevenPixelsAtOnce", {11, 0}, 1, true, true},
                                           TouchCase{"HeldPastAFifthOfASecond", {0, 0}, 13, false, false},
                                           TouchCase{"TwoPixelsAFramePastAFifthOfASecond", {0, 2}, 16, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchFieldTest, PastAFifthOfASecondEveryMoveTurnsWithTheVerticalTurnedOver) {
  const std::vector<engine::Vector2> drags = Touch({2, 3}, 16);
  // Entry 12 falls on 0.2 s itself, so the check starts at 13, about 0.217 s. The step is under 4
  // pixels and would give nothing in a younger touch.
  for (std::size_t frame = 13; frame < drags.size(); ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_EQ(drags[frame], (engine::Vector2{2, -3}));
  }
  EXPECT_EQ(field->TouchDist(), engine::Vector2{}) << "a lifted finger turns nothing";
}

TEST_F(TouchFieldTest, AYoungSmallMoveAfterABigOneClearsTheDrag) {
  const std::vector<engine::Vector2> drags = Touch({30, 0}, 1);
  ASSERT_EQ(drags.back(), (engine::Vector2{30, 0}));
  engine.input().TouchDown(kFinger, kMiddle);
  Frame();
  engine.input().TouchMove(kFinger, kMiddle + engine::Vector2{30, 0});
  Frame();
  // From 30 to 35 is a step of 5 pixels, too short for a young touch. The 30 of the frame before
  // has to be cleared, or the view would go on turning.
  engine.input().TouchMove(kFinger, kMiddle + engine::Vector2{35, 0});
  Frame();
  EXPECT_EQ(field->TouchDist(), engine::Vector2{});
}

TEST_F(TouchFieldTest, TheFieldFollowsItsOwnFingerWhateverItsPlaceAmongTheTouches) {
  // This finger comes first among the touches and never moves, so a field that read the first
  // touch would give no drag.
  engine.input().TouchDown(3, {200, 900});  // a finger already resting elsewhere
  Frame();
  engine.input().TouchDown(kFinger, kMiddle);
  Frame();
  for (int i = 1; i <= 3; ++i) {
    // Positions are absolute: 30, 60 and 90 pixels from the middle make a step of 30 in each
    // frame.
    engine.input().TouchMove(kFinger, kMiddle + engine::Vector2{30.0f * static_cast<float>(i), 0});
    Frame();
    EXPECT_EQ(field->TouchDist(), (engine::Vector2{30, 0}));
  }
}

TEST_F(TouchFieldTest, ATapOnNothingOrOnAnotherBodyOrThroughATriggerSelectsOnlyTheAlly) {
  game->SetSelectedAlly(nullptr);
  engine.input().TouchDown(kFinger, {100, 1000});  // the sky
  Frame();
  Lift();
  EXPECT_EQ(game->GetSelectedAlly(), nullptr);
  // Both boxes stand between the camera and the ally at z = 5. The tap goes through this trigger,
  // but the solid crate further down stops it.
  Wall("CarZone", {0.1f, 0.0f, 2.0f}, {3.0f, 3.0f, 1.0f})->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
  Touch({}, 0);
  EXPECT_EQ(game->GetSelectedAlly(), ally);
  // Cleared because the tap before selected the ally, which would still be selected after a tap
  // that hits the crate.
  game->SetSelectedAlly(nullptr);
  Wall("Crate", {0.1f, 0.0f, 3.0f}, {1.0f, 1.0f, 1.0f});
  Touch({}, 0);
  EXPECT_EQ(game->GetSelectedAlly(), nullptr);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
}

}  // namespace
