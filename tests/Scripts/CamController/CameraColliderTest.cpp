/*
 * Tests how the camera collider sets the lens's distance behind the target, with and without a
 * wall there. The fixture lets it see every layer and sets the target; the tests put up walls or
 * change its limits, run a few frames and read the lens's local z, which is the distance with a
 * minus sign.
 */
#include "Scripts/CamController/CameraCollider.h"

#include <string>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "tests/Scripts/CamController/CameraRigFixture.h"

namespace {

// The rig follows a point 1.5 m up, looking +z, so "behind" is -z.
class CameraColliderTest : public CameraRigFixture {
 protected:
  CameraColliderTest() {
    collider->layerMask = engine::LayerMask::Everything();
    controller->SetTarget(followed, engine::Vector3::Forward());
    Frame();
  }

  void Settle() { Frames(3); }
};

TEST_F(CameraColliderTest, TheCameraKeepsItsClearanceShortOfWhatStandsBehindTheTarget) {
  struct Case {
    const char* name;
    float wallBehind;  // metres from the target to the wall's face; 0 for no wall
    float expectedZ;
  };
  // The clearance is 0.5 m and the rest distance 0.6 m, so walls count up to 1.1 m. One at 1.15 m
  // changes nothing, one at 1.0 m gives 1.0 - 0.5 = 0.5, and one at 0.3 m would give less than
  // nothing and ends at 0.
  const std::vector<Case> cases = {
      {"NothingBehindKeepsTheFullDistance", 0.0f, -0.6f},
      {"AWallJustPastTheReachIsNotSeen", 1.15f, -0.6f},
      {"AWallAMetreBackPullsTheCameraIn", 1.0f, -0.5f},
      {"AWallCloserThanTheClearancePutsTheCameraOnTheTarget", 0.3f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The box is 1 m deep, so its centre lies half a metre behind its face.
    engine::GameObject* wall =
        c.wallBehind > 0.0f ? Wall("Wall", {0.0f, 1.5f, -c.wallBehind - 0.5f}, {4.0f, 4.0f, 1.0f}) : nullptr;
    Settle();
    EXPECT_NEAR(lens->localPosition().z, c.expectedZ, 1e-4f);
    EXPECT_FLOAT_EQ(lens->localPosition().x, CameraController::kRestPosition.x) << "only the distance changes";
    if (wall) world().Destroy(wall);
    Frame();
  }
}

TEST_F(CameraColliderTest, AMinimumPastTheMaximumWins) {
  collider->dis_min = 2.0f;
  collider->dis_max = 1.0f;
  // 0.5 is raised to the minimum of 2; 9 below is not left at the maximum of 1 but ends at 2 as
  // well.
  collider->SetPosition(0.5f);
  EXPECT_FLOAT_EQ(lens->localPosition().z, -2.0f);
  collider->SetPosition(9.0f);
  EXPECT_FLOAT_EQ(lens->localPosition().z, -2.0f);
}

TEST_F(CameraColliderTest, SwitchedOffOrWithoutATargetItLeavesTheCameraAlone) {
  // With its face 1 m back, this wall would put a working collider's camera at -0.5, so an
  // untouched -0.9 is easy to tell.
  Wall("Wall", {0.0f, 1.5f, -1.5f}, {4.0f, 4.0f, 1.0f});
  collider->SetActive(false);
  lens->SetLocalPosition({0.1f, 0.0f, -0.9f});
  Settle();
  EXPECT_FLOAT_EQ(lens->localPosition().z, -0.9f);
  collider->SetActive(true);
  collider->SetTarget(nullptr);
  Settle();
  EXPECT_FLOAT_EQ(lens->localPosition().z, -0.9f);
}

TEST_F(CameraColliderTest, OnAScaledRigTheDistancesAreInTheRigsUnits) {
  rig().SetLocalScale(engine::Vector3::One() * 4.0f);
  Settle();
  EXPECT_NEAR(lens->localPosition().z, -0.6f, 1e-4f);
  Wall("Wall", {0.0f, 1.5f, -2.5f}, {4.0f, 4.0f, 1.0f});  // its face 2 m (half a unit) back
  // At a scale of 4 the clearance of half a unit is 2 m, as far as the wall is, so 0.5 - 0.5
  // leaves no distance.
  Settle();
  EXPECT_NEAR(lens->localPosition().z, 0.0f, 1e-4f);
}

}  // namespace
