/*
 * Checks the guide line from its hidden start, through being given a target, to the points and
 * arrow tiling it draws. SetTarget decides whether the line's object is active, and
 * UpdateLineTarget draws only when the object is active and the target still exists. The tests
 * call it directly to see the result without running a frame.
 */
#include "jobs/board/ScrollingArrow.h"

#include "engine/object/World.h"
#include "support/EngineFixture.h"

namespace {

// A guide line on a holder at the origin with its arrow material, and a target 10 units away.
class ScrollingArrowTest : public enginetest::EngineTest {
 protected:
  ScrollingArrowTest() {
    engine::GameObject* object = world().CreateObject("GuideLine");
    renderer = object->AddComponent<engine::LineRenderer>();
    // Starts in local space so that the first test can prove the arrow switches it to world space.
    renderer->SetUseWorldSpace(false);
    arrow = object->AddComponent<ScrollingArrow>();
    arrow->line = renderer;
    arrow->arrowMaterial = &arrows;
    goal = world().CreateObject("Target")->transform();
    goal->SetPosition({10.0f, 0.0f, 0.0f});
    Frame();
  }

  engine::Material arrows;
  engine::LineRenderer* renderer = nullptr;
  ScrollingArrow* arrow = nullptr;
  engine::Transform* goal = nullptr;
};

TEST_F(ScrollingArrowTest, AtStartTheLineTakesTheArrowsInWorldSpaceAndHides) {
  EXPECT_EQ(renderer->sharedMaterial(), &arrows);
  EXPECT_TRUE(renderer->useWorldSpace());
  EXPECT_FALSE(arrow->gameObject()->activeSelf());
}

TEST_F(ScrollingArrowTest, ATargetShowsTheLineAndNoneHidesIt) {
  arrow->SetTarget(goal);
  EXPECT_TRUE(arrow->gameObject()->activeSelf());
  arrow->SetTarget(nullptr);
  EXPECT_FALSE(arrow->gameObject()->activeSelf());
}

TEST_F(ScrollingArrowTest, TheLineRunsBelowBothPivotsAndItsArrowsRepeatWithItsLength) {
  arrow->scale = 0.5f;
  arrow->SetTarget(goal);
  arrow->UpdateLineTarget();
  EXPECT_EQ(renderer->positions(), (std::vector<engine::Vector3>{{0.0f, -0.5f, 0.0f}, {10.0f, -0.5f, 0.0f}}));
  // Tiling is length times scale: 10 units at 0.5 give 5 repeats along the line. It is set on the
  // renderer's own material, since a change to the shared one would stretch the arrows of every
  // line using it.
  EXPECT_EQ(renderer->material()->mainTextureScale(), (engine::Vector2{5.0f, 1.0f}));
  EXPECT_EQ(arrows.mainTextureScale(), (engine::Vector2{1.0f, 1.0f}));  // the shared arrows keep their scale
}

TEST_F(ScrollingArrowTest, AHiddenLineOrOneWithoutATargetIsNotRedrawn) {
  // Writing the field skips SetTarget, so the object stays inactive and only the visibility check
  // can stop the drawing. The second half swaps this round: the line is shown, but its target is
  // destroyed.
  arrow->target = goal;  // pointed, but no job showed it
  arrow->UpdateLineTarget();
  EXPECT_TRUE(renderer->positions().empty());
  arrow->SetTarget(goal);
  world().Destroy(goal->gameObject());
  Frame();
  arrow->UpdateLineTarget();
  EXPECT_TRUE(renderer->positions().empty());
}

}  // namespace
