/*
 * Tests how the camera rig and the avatar act on each other: at the avatar's set-up, when a screen
 * zooms in and closes, on the way back from a car, and when an ally is tapped. The fixture adds a
 * player with a look-at point to the rig and hands it to the game controller. SetInfo starts a
 * glide that keeps the camera collider off, so tests that need a settled view run Finish after it.
 */
#include <string>

#include "Scripts/AIBot/Ally.h"
#include "Scripts/Car/Car.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/Player/Player.h"
#include "core/Runtime/TickableManager/TickManager.h"
#include "engine/physics/LayerMask.h"
#include "tests/Scripts/CamController/CameraRigFixture.h"

namespace {

// The rig with the avatar at the origin, facing +x, its look-at point 1.5 m up.
class CameraAvatarTest : public CameraRigFixture {
 protected:
  CameraAvatarTest() {
    world().CreateObject("TickManager")->AddComponent<ZorvGame::Core::Runtime::TickManager::TickManager>();
    game = world().CreateObject("GameController")->AddComponent<GameController>();
    avatar = world().CreateObject("Player")->AddComponent<Player>();
    avatar->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    avatar->pointLookAt = world().CreateObject("PointLookAt", avatar->transform())->transform();
    avatar->pointLookAt->SetLocalPosition({0.0f, 1.5f, 0.0f});
    game->player = avatar;
    collider->layerMask = engine::LayerMask::Everything();
    Frame();
  }

  float AvatarYaw() const { return avatar->transform()->eulerAngles().y; }
  // One second, longer than the glides and turns started here.
  void Finish() { Frames(60); }

  GameController* game = nullptr;
  Player* avatar = nullptr;
};

TEST_F(CameraAvatarTest, TheAvatarsSetUpPutsTheRigBehindItsLookAtPointAndGlidesToTheShootFocus) {
  avatar->SetInfo();
  EXPECT_EQ(controller->target.Get(), avatar->pointLookAt.Get());
  // The rig began at yaw 0, so 90 degrees is the avatar's facing taken over.
  EXPECT_NEAR(rig().eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_FALSE(collider->IsActive());
  Finish();
  EXPECT_TRUE(collider->IsActive());
  EXPECT_EQ(rig().position(), avatar->pointLookAt->position());
  // The look-at point is a child and moves along to {4, 1.5, 1}; the rig has one frame to get
  // there.
  avatar->transform()->SetPosition({4.0f, 0.0f, 1.0f});
  Frame();
  EXPECT_EQ(rig().position(), avatar->pointLookAt->position()) << "it follows the walking avatar";
}

TEST_F(CameraAvatarTest, AScreensZoomFacesTheAvatarToTheCameraAndTheCloseRestoresItsFacingOnce) {
  avatar->SetInfo();
  Finish();
  controller->SetOriginalCameraPos();
  controller->ZoomCamera(0.18f, -0.1f, 0.4f);
  // The view runs along the avatar's old facing of 90 degrees, so looking back at the camera is 90
  // + 180 = 270.
  EXPECT_NEAR(AvatarYaw(), 270.0f, 1e-3f) << "it looks back along the camera's view";
  Finish();
  controller->ResetCamera();
  EXPECT_NEAR(AvatarYaw(), 90.0f, 1e-3f);
  avatar->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 30.0f, 0.0f));  // turned to a car it left
  // The first reset used up the saved facing; restoring it again would turn the avatar from 30
  // back to 90 degrees.
  controller->ResetCamera();
  Finish();
  EXPECT_NEAR(AvatarYaw(), 30.0f, 1e-3f) << "a second reset does not bring back an old facing";
}

TEST_F(CameraAvatarTest, BackOnFootTheRigFollowsTheAvatarAgain) {
  engine::Transform* car = world().CreateObject("Car")->transform();
  car->SetPosition({10.0f, 0.5f, 0.0f});
  controller->SetCamera(CamType::Car, car, -1.4f, 0.4f);
  // Collider and avatar are both switched off by hand, so the checks below show that the change to
  // third person switches them on.
  collider->SetActive(false);
  avatar->gameObject()->SetActive(false);  // it sits in the car
  Frame();
  controller->ChangeCamType(CamType::third_person);
  EXPECT_TRUE(avatar->gameObject()->activeSelf());
  EXPECT_EQ(controller->target.Get(), avatar->pointLookAt.Get());
  EXPECT_TRUE(collider->IsActive());
  Frame();
  EXPECT_EQ(rig().position(), avatar->pointLookAt->position());
}

TEST_F(CameraAvatarTest, ATapOnAnAllyWhileACarIsInReachDoesNothing) {
  avatar->SetInfo();
  Finish();
  // Three metres along +x, where the camera looks once the set-up has ended.
  Ally* ally = Wall("Ally", {3.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 1.0f})->AddComponent<Ally>();
  avatar->currentCar = world().CreateObject("Car")->AddComponent<Car>();
  const engine::Vector3 seen = engine::Camera::main()->WorldToScreenPoint(ally->transform()->position());
  // The z is the depth in front of the camera. A point behind it would give pixels too, and the
  // tap would then miss for another reason than the car.
  ASSERT_GT(seen.z, 0.0f);
  engine.input().TouchDown(kFinger, {seen.x, seen.y});
  Frame();
  Lift();
  EXPECT_EQ(game->GetSelectedAlly(), nullptr);
  EXPECT_FALSE(controller->isZoomedOnAlly());
  // The same pixels are tapped again with only the car taken away, so the car is what held back
  // the first tap.
  avatar->currentCar = nullptr;
  engine.input().TouchDown(kFinger, {seen.x, seen.y});
  Frame();
  Lift();
  EXPECT_EQ(game->GetSelectedAlly(), ally);
}

}  // namespace
