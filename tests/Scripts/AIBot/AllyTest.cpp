/*
 * Tests that a short touch on an ally selects it and brings the camera to it, while a longer one
 * does neither. The fixture adds a tick manager, a game controller and an ally with a box collider
 * to the camera rig. The tests turn the ally's position into screen pixels, put a finger there and
 * lift it, then read the selection and the camera controller.
 */
#include "Scripts/AIBot/Ally.h"

#include "Scripts/GameManger/GameController.h"
#include "core/Runtime/TickableManager/TickManager.h"
#include "tests/Scripts/CamController/CameraRigFixture.h"

namespace {

// The rig looks +z from its target; an ally stands off to the right, turned away.
class AllyTest : public CameraRigFixture {
 protected:
  AllyTest() {
    world().CreateObject("TickManager")->AddComponent<ZorvGame::Core::Runtime::TickManager::TickManager>();
    game = world().CreateObject("GameController")->AddComponent<GameController>();
    ally = Wall("Ally", {1.5f, 0.5f, 6.0f}, {1.0f, 2.0f, 1.0f})->AddComponent<Ally>();
    ally->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 70.0f, 0.0f));
    controller->SetTarget(followed, engine::Vector3::Forward());
    // Lets the rig reach its target before a test projects a point through the camera.
    Frame();
  }

  void TapOnAlly() {
    const engine::Vector3 seen = engine::Camera::main()->WorldToScreenPoint(ally->transform()->position());
    engine.input().TouchDown(kFinger, {seen.x, seen.y});
    Frame();
    Lift();
  }

  GameController* game = nullptr;
  Ally* ally = nullptr;
};

TEST_F(AllyTest, ATappedAllyIsSelectedTurnsToTheCameraAndTheCameraClosesIn) {
  TapOnAlly();
  EXPECT_EQ(game->GetSelectedAlly(), ally);
  EXPECT_NEAR(engine::Vector3::Distance(ally->transform()->forward(), engine::Vector3::Back()), 0.0f, 1e-4f)
      << "it looks back along the camera's view";
  EXPECT_TRUE(controller->isTransitioning());
  // Half a second, enough for the zoom to end.
  Frames(30);
  EXPECT_EQ(controller->target.Get(), ally->transform());
  EXPECT_EQ(rig().position(), ally->transform()->position());
  EXPECT_NEAR(engine::Vector3::Distance(lens->localPosition(), {0.021f, 0.16f, -0.6f}), 0.0f, 1e-4f);
  EXPECT_EQ(controller->originalTarget(), followed);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
}

TEST_F(AllyTest, ADragAcrossAnAllyIsNoTap) {
  const engine::Vector3 seen = engine::Camera::main()->WorldToScreenPoint(ally->transform()->position());
  engine.input().TouchDown(kFinger, {seen.x, seen.y});
  // The finger rests on one spot for 15 frames, 0.25 s, and it is this time that rules out a tap.
  Frames(15);
  Lift();
  EXPECT_EQ(game->GetSelectedAlly(), nullptr);
  EXPECT_FALSE(controller->isZoomedOnAlly());
}

}  // namespace
