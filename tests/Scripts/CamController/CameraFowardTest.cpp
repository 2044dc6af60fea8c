/*
 * Checks that an object with CameraFoward on it takes over the main camera's forward direction.
 */
#include "Scripts/CamController/CameraFoward.h"

#include "core/Runtime/TickableManager/TickManager.h"
#include "tests/Scripts/CamController/CameraRigFixture.h"

namespace {

class CameraFowardTest : public CameraRigFixture {};

TEST_F(CameraFowardTest, ALabelFacesTheWayTheMainCameraLooksEachTick) {
  world().CreateObject("TickManager")->AddComponent<ZorvGame::Core::Runtime::TickManager::TickManager>();
  auto* label = world().CreateObject("NameLabel")->AddComponent<CameraFoward>();
  // Turned after the label was made, so the label can only have this direction from a later tick.
  rig().SetRotation(engine::Quaternion::Euler(20.0f, 135.0f, 0.0f));
  Frames(2);
  EXPECT_NEAR(engine::Vector3::Distance(label->transform()->forward(), lens->forward()), 0.0f, 1e-5f);
}

}  // namespace
