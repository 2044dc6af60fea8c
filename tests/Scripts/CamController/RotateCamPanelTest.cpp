/*
 * Checks that a press landing on a panel is passed on to the touch field, which then counts as
 * pressed, gives the finger's move and is let go with the lift.
 */
#include "Scripts/CamController/RotateCamPanel.h"

#include "engine/ui/Image.h"
#include "tests/Scripts/CamController/CameraRigFixture.h"

namespace {

class RotateCamPanelTest : public CameraRigFixture {};

TEST_F(RotateCamPanelTest, APressOnThePanelDragsTheTouchFieldWithTheMouse) {
  engine::Transform& canvas = *field->transform()->parent();
  // Added to the field's canvas after the field, so it lies over it.
  auto* panel = UiWidgets::Image(world(), "Panel", canvas, {{0.5f, 0.5f}, {}, {1920.0f, 1080.0f}}, {})
                    ->gameObject()
                    ->AddComponent<RotateCamPanel>();
  panel->touchField = field;
  Frame();
  Hold({0.0f, 0.0f}, 13);  // past the tap time
  engine.input().TouchMove(kFinger, kFingerStart + engine::Vector2{25.0f, 0.0f});
  Frame();
  EXPECT_TRUE(field->Pressed());
  EXPECT_EQ(field->TouchDist(), (engine::Vector2{25.0f, 0.0f}));
  Lift();
  EXPECT_FALSE(field->Pressed());
}

}  // namespace
