/*
 * Checks the easing curves through Easing::Evaluate alone, with no tween or engine running. A
 * table gives the expected value at progress 0.5 for a set of curves, and one parameterised test
 * also holds each of them to 0 at the start and 1 at the end. Two further tests cover progress
 * outside 0 to 1 and the depth of the back curve's dip.
 */
#include <gtest/gtest.h>

#include "engine/tween/Easing.h"

namespace engine {
namespace {

struct EaseCase {
  const char* name;
  Ease ease;
  float atHalf;
};

// Values at the middle worked out by hand from each curve's definition.
const EaseCase kCases[] = {
    {"Linear", Ease::Linear, 0.5f},
    {"InQuad", Ease::InQuad, 0.25f},
    {"OutQuad", Ease::OutQuad, 0.75f},
    {"InOutQuad", Ease::InOutQuad, 0.5f},
    {"InCubic", Ease::InCubic, 0.125f},
    {"OutCubic", Ease::OutCubic, 0.875f},
    {"InOutCubic", Ease::InOutCubic, 0.5f},
    {"InSine", Ease::InSine, 0.2928932f},
    {"OutSine", Ease::OutSine, 0.7071068f},
    {"InOutSine", Ease::InOutSine, 0.5f},
    {"InBack", Ease::InBack, -0.0876975f},
    {"OutBack", Ease::OutBack, 1.0876975f},
    {"InOutBack", Ease::InOutBack, 0.5f},
    {"InElastic", Ease::InElastic, -0.015625f},
    {"OutElastic", Ease::OutElastic, 1.015625f},
    {"InOutElastic", Ease::InOutElastic, 0.5f},
    {"InBounce", Ease::InBounce, 0.234375f},
    {"OutBounce", Ease::OutBounce, 0.765625f},
    {"InOutBounce", Ease::InOutBounce, 0.5f},
};

class EasingTable : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EasingTable, StartsAtZeroEndsAtOneAndPassesItsMiddle) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0f), 0.0f, 1e-5f);
  EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
  EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f), 1.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(EveryEase, EasingTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Progress is clamped, not the result, since the table lets OutBack rise above 1. Unclamped,
// OutBack at 2 would give 1 + 2.70158 + 1.70158, about 5.4.
TEST(Easing, ProgressOutsideTheRoundIsHeldToIt) {
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutBack, -1.0f), 0.0f);
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::OutBack, 2.0f), 1.0f);
}

TEST(Easing, BackOvershootsByTheStandardAmount) {
  // InBack's lowest point with overshoot 1.70158 is about -0.1.
  float lowest = 0.0f;
  // The dip lies near progress 0.42, which the table does not sample, so the curve is scanned in
  // steps of 0.001.
  for (int i = 0; i <= 1000; ++i) lowest = std::min(lowest, Easing::Evaluate(Ease::InBack, i / 1000.0f));
  EXPECT_NEAR(lowest, -0.1f, 0.001f);
}

}  // namespace
}  // namespace engine
