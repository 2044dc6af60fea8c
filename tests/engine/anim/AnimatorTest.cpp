/*
 * Checks that an animator keeps the latest value of each named parameter and also records its sets
 * in order. The first test mixes the parameter kinds and reads back both values and record; the
 * second makes enough sets to show that the record drops its oldest entries.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "tests/support/EngineFixture.h"

namespace {

using Kind = engine::Animator::Kind;

class AnimatorTest : public enginetest::EngineTest {};

TEST_F(AnimatorTest, ParametersKeepTheirValuesAndEverySetIsRecordedInOrder) {
  auto* animator = world().CreateObject("avatar")->AddComponent<engine::Animator>();
  animator->SetFloat("Speed", 0.5f);
  animator->SetBool("IsDriving", true);
  animator->SetInteger("Dance", 3);
  animator->SetTrigger("Jump");
  animator->SetFloat("Speed", 1.0f);
  animator->speed = 2.0f;
  EXPECT_EQ(animator->GetFloat("Speed"), 1.0f);
  EXPECT_TRUE(animator->GetBool("IsDriving"));
  EXPECT_EQ(animator->GetInteger("Dance"), 3);
  EXPECT_EQ(animator->GetInteger("Speed"), 0) << "another kind reads as its default";
  EXPECT_TRUE(animator->IsTriggerSet("Jump"));
  animator->ResetTrigger("Jump");
  EXPECT_FALSE(animator->IsTriggerSet("Jump"));
  // Five sets and one trigger reset; the reads and the plain speed field add nothing.
  ASSERT_EQ(animator->sets().size(), 6u);
  EXPECT_EQ(animator->sets()[3].name, "Jump");
  EXPECT_EQ(animator->sets()[3].kind, Kind::Trigger);
  EXPECT_EQ(animator->sets()[4].value, 1.0f);
  EXPECT_EQ(animator->sets()[5].kind, Kind::ResetTrigger);
}

}  // namespace

namespace {

// A speed set every frame of a day's run: the record keeps the latest sets, not every one since the start.
TEST_F(AnimatorTest, ASpeedSetEveryFrameKeepsTheRecordBoundedAndItsLatestSets) {
  auto* animator = world().CreateObject("avatar")->AddComponent<engine::Animator>();
  constexpr int kFrames = 60 * 60 * 24;
  for (int frame = 0; frame < kFrames; ++frame) animator->SetFloat("Speed", static_cast<float>(frame));
  EXPECT_GE(animator->sets().size(), engine::Animator::kRecordKept);
  // The record may grow past the number kept, but stays below twice that.
  EXPECT_LT(animator->sets().size(), 2 * engine::Animator::kRecordKept);
  EXPECT_EQ(animator->sets().back().value, static_cast<float>(kFrames - 1));
  // Values equal frame numbers, so a record of 100 entries would have to run from 86300 to 86399
  // without a gap.
  EXPECT_EQ(animator->sets().front().value, static_cast<float>(kFrames - static_cast<int>(animator->sets().size())))
      << "the oldest kept is the one just before the rest, in order";
}

}  // namespace
