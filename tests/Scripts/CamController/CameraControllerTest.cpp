/*
 * Tests the camera controller over time: drags that turn the rig, glides of the lens, zooms on an
 * ally, the car view and the resets. The rig holds the position and rotation and the lens the
 * offset within it, so the tests check the two separately. They start a motion, then run a few
 * frames to look at it half way or Finish to see where it ends. Several call the controller again
 * during a motion, because such a call may be dropped or kept until the motion is over.
 */
#include "Scripts/CamController/CameraController.h"

#include <string>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "tests/Scripts/CamController/CameraRigFixture.h"

namespace {

// No target is set here, since one test needs a rig without any; the others call Follow or
// SetCamera first.
class CameraControllerTest : public CameraRigFixture {
 protected:
  CameraControllerTest() {
    collider->layerMask = engine::LayerMask::Everything();
    Frame();
  }

  void Follow() {
    controller->SetTarget(followed, engine::Vector3::Forward());
    Frame();
  }
  // Long enough for any glide, zoom or turn to end.
  void Finish() { Frames(60); }

  // A bare object without a collider, so it cannot pull the camera in.
  engine::Transform* Spot(const std::string& name, engine::Vector3 at) {
    engine::Transform* spot = world().CreateObject(name)->transform();
    spot->SetPosition(at);
    return spot;
  }
};

TEST_F(CameraControllerTest, ADragTurnsTheRigAboutTheTargetWithinItsPitchLimits) {
  Follow();
  followed->SetPosition({3.0f, 1.5f, 2.0f});
  Hold({40.0f, 0.0f}, 5);
  // The target was moved without telling the controller, so the rig has to read its position as
  // the frames run.
  EXPECT_EQ(rig().position(), followed->position());
  EXPECT_GT(rig().eulerAngles().y, 1.0f) << "a drag to the right turns the view right";
  Lift();
  struct Case {
    const char* name;
    float stepY;  // finger pixels a frame, up is positive
    float limit;
  };
  // The second case starts at the 60 degrees where the first ended, so its drag crosses the whole
  // range down to -30.
  for (const Case& c : {Case{"DraggingDownLooksDownAtMostSixtyDegrees", -60.0f, 60.0f},
                        Case{"DraggingUpLooksUpAtMostThirtyDegrees", 60.0f, -30.0f}}) {
    SCOPED_TRACE(c.name);
    engine.input().TouchDown(kFinger, kFingerStart);
    Frame();
    engine::Vector2 at = kFingerStart;
    for (int i = 0; i < 60; ++i) {
      at.y += c.stepY;
      engine.input().TouchMove(kFinger, at);
      Frame();
      // Checked after every step, because an overshoot put right in the next frame would not show
      // at the end.
      EXPECT_GE(Pitch(rig()), -30.0f - 1e-3f);
      EXPECT_LE(Pitch(rig()), 60.0f + 1e-3f);
    }
    EXPECT_NEAR(Pitch(rig()), c.limit, 1e-3f);
    EXPECT_NEAR(rig().eulerAngles().z, 0.0f, 1e-3f);
    Lift();
  }
}

TEST_F(CameraControllerTest, WithoutATargetTheRigStaysPut) {
  const engine::Quaternion before = rig().rotation();
  Hold({40.0f, 40.0f}, 10);
  EXPECT_EQ(rig().position(), engine::Vector3{});
  EXPECT_EQ(rig().rotation(), before);
}

TEST_F(CameraControllerTest, AScreensZoomGlidesInWithTheColliderOffAndTheResetBringsItBack) {
  Follow();
  controller->SetOriginalCameraPos();
  // The last number is a distance, so 0.4 means a local z of -0.4.
  controller->ZoomCamera(0.18f, -0.1f, 0.4f);
  Frames(12);  // 0.2 s: half way, eased
  EXPECT_FALSE(collider->IsActive());
  EXPECT_GT(lens->localPosition().z, -0.6f);
  EXPECT_LT(lens->localPosition().z, -0.4f);
  Finish();
  EXPECT_NEAR(engine::Vector3::Distance(lens->localPosition(), {0.18f, -0.1f, -0.4f}), 0.0f, 1e-4f);
  EXPECT_FALSE(collider->IsActive()) << "the zoom holds until the screen closes";
  controller->ResetCamera();
  Finish();
  EXPECT_NEAR(engine::Vector3::Distance(lens->localPosition(), CameraController::kRestPosition), 0.0f, 1e-4f);
  EXPECT_TRUE(collider->IsActive());
}

TEST_F(CameraControllerTest, TheShootFocusGlidesInATenthOfASecondAndFromTheEyesEveryGlideIsAtOnce) {
  Follow();
  controller->SetShootFocusPosition();
  // Seven frames are about 0.117 s, just over the tenth of a second; the collider is on again once
  // the glide has ended.
  Frames(7);
  EXPECT_TRUE(collider->IsActive());
  controller->ChangeCamType(CamType::first_person);
  controller->ZoomCamera(0.18f, -0.1f, 0.4f);
  // In first person the lens sits at the rig's origin. The zoom leaves it there, both right after
  // the call and a second later.
  EXPECT_EQ(lens->localPosition(), engine::Vector3{});
  Finish();
  EXPECT_EQ(lens->localPosition(), engine::Vector3{});
}

TEST_F(CameraControllerTest, InACarThePitchStaysWithinThirtyDegreesAndTheCameraStaysBehindWhateverIsThere) {
  engine::Transform* car = Spot("Car", {5.0f, 0.5f, 5.0f});
  car->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
  // The car faces +x from x = 5, so the camera's place is 5 - 1.4 = 3.6, right at the wall's face.
  // Keeping a clearance, as on foot, would pull the camera in.
  Wall("Wall", {3.6f - 0.5f, 1.0f, 5.0f}, {1.0f, 4.0f, 4.0f});  // its face 1.4 m behind the car
  controller->SetCamera(CamType::Car, car, -1.4f, 0.4f);
  EXPECT_NEAR(rig().eulerAngles().y, 90.0f, 1e-3f);
  // False right after SetCamera, true once a drag has turned the view, and false again when the
  // reset has finished.
  EXPECT_FALSE(controller->HasCameraMoved());
  for (float stepY : {-80.0f, 80.0f}) {
    SCOPED_TRACE(stepY);
    Hold({10.0f, stepY}, 40);
    // The limit is the same up and down, so the absolute value serves both drags.
    EXPECT_NEAR(std::fabs(Pitch(rig())), 30.0f, 1e-3f);
    EXPECT_NEAR(lens->localPosition().z, -1.4f, 1e-4f);
    EXPECT_NEAR(lens->localPosition().y, 0.4f, 1e-4f);
    EXPECT_EQ(rig().position(), car->position());
    Lift();
  }
  EXPECT_TRUE(controller->HasCameraMoved());
  controller->ResetToInitialTransform();
  EXPECT_TRUE(controller->isTransitioning());
  Finish();
  EXPECT_FALSE(controller->isTransitioning());
  EXPECT_NEAR(rig().eulerAngles().y, 90.0f, 0.1f);
  EXPECT_FALSE(controller->HasCameraMoved());
}

TEST_F(CameraControllerTest, ASecondAllyZoomDuringOneIsIgnoredAndOneAfterKeepsTheFirstRememberedTarget) {
  Follow();
  engine::Transform* first = Spot("First", {2.0f, 0.0f, 4.0f});
  engine::Transform* second = Spot("Second", {-3.0f, 0.0f, 6.0f});
  const engine::Vector3 talk{0.021f, 0.16f, -0.6f};
  controller->ZoomOnTarget(first, talk);
  // A tenth of a second, so the second call falls in the middle of the first zoom.
  Frames(6);
  controller->ZoomOnTarget(second, talk);
  Finish();
  EXPECT_EQ(controller->target.Get(), first);
  EXPECT_EQ(rig().position(), first->position());
  EXPECT_NEAR(engine::Vector3::Distance(lens->localPosition(), talk), 0.0f, 1e-4f);
  EXPECT_EQ(controller->originalTarget(), followed);
  controller->ZoomOnTarget(second, talk);
  Finish();
  EXPECT_EQ(controller->target.Get(), second);
  // The remembered target is the one from before the first zoom. Had the second zoom stored the
  // first ally instead, a reset would return to that ally and not to the avatar's point.
  EXPECT_EQ(controller->originalTarget(), followed);
  EXPECT_TRUE(controller->isZoomedOnAlly());
}

TEST_F(CameraControllerTest, AResetAskedForDuringAnAllyZoomRunsWhenTheZoomEnds) {
  Follow();
  controller->ZoomOnTarget(Spot("Ally", {2.0f, 0.0f, 4.0f}), {0.021f, 0.16f, -0.6f});
  Frames(6);
  controller->ResetCameraPlayer();
  // The reset waits for the zoom, so this second covers the rest of the zoom and then the whole
  // way back.
  Finish();
  EXPECT_FALSE(controller->isZoomedOnAlly());
  EXPECT_FALSE(controller->isTransitioning());
  EXPECT_EQ(controller->target.Get(), followed);
  EXPECT_EQ(rig().position(), followed->position());
  EXPECT_NEAR(engine::Vector3::Distance(lens->localPosition(), CameraController::kRestPosition), 0.0f, 1e-4f);
}

TEST_F(CameraControllerTest, TheSmoothTurnBackToNoRotationHoldsOtherResetsUntilItEnds) {
  Follow();
  rig().SetRotation(engine::Quaternion::Euler(10.0f, 120.0f, 0.0f));
  controller->ResetMainCameraRotationToZero(true);
  Frames(6);
  EXPECT_TRUE(controller->isTransitioning());
  // False asks for the turn at once. No frame runs before the next check, so obeying it would show
  // as an angle of 0.
  controller->ResetMainCameraRotationToZero(false);
  EXPECT_GT(engine::Quaternion::Angle(rig().rotation(), engine::Quaternion::Identity()), 1.0f);
  Finish();
  EXPECT_LT(engine::Quaternion::Angle(rig().rotation(), engine::Quaternion::Identity()), 1e-2f);
  EXPECT_FALSE(controller->isTransitioning());
}

}  // namespace
