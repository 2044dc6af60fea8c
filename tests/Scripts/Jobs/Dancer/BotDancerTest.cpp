/*
 * Checks that a spectator faces its stage as soon as it is given one, turns back after being
 * turned away, and has Idle as its only state. Each test runs one frame first and then passes the
 * stage in through SetInfo.
 */
#include "Scripts/Jobs/Dancer/BotDancer.h"

#include <string>
#include <vector>

#include "core/Runtime/TickableManager/TickManager.h"
#include "engine/math/Quaternion.h"
#include "engine/object/World.h"
#include "support/EngineFixture.h"

namespace {

// A spectator on the tick manager, four metres from its stage along x.
class BotDancerTest : public enginetest::EngineTest {
 protected:
  BotDancerTest() {
    engine::World::Batch batch(world());
    world().CreateObject("UpdateManager")->AddComponent<ZorvGame::Core::Runtime::TickManager::TickManager>();
    stage = world().CreateObject("Stage")->transform();
    // One metre up over four along would tilt the spectator by about 14 degrees if height counted,
    // far beyond the limits tested below.
    stage->SetPosition({4.0f, 1.0f, 0.0f});
    bot = world().CreateObject("Spectator")->AddComponent<BotDancer>();
  }
  float DegreesFromFacingTheStage() const {
    return engine::Quaternion::Angle(bot->transform()->rotation(),
                                     engine::Quaternion::LookRotation(engine::Vector3::Right()));
  }

  engine::Transform* stage = nullptr;
  BotDancer* bot = nullptr;
};

TEST_F(BotDancerTest, ASpectatorFacesItsStageAtOnceAndTurnsBackToItIdling) {
  Frame();
  bot->SetInfo(stage);
  EXPECT_LT(DegreesFromFacingTheStage(), 0.1f);  // flat: the stage's height is left out
  // Looks along -z, 90 degrees away from the stage; sixty frames of idling must bring that under 1
  // degree.
  bot->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
  Frames(60);
  EXPECT_EQ(bot->AiState, AiState::Idle);
  EXPECT_LT(DegreesFromFacingTheStage(), 1.0f);
}

TEST_F(BotDancerTest, ASpectatorHasNoStateButIdle) {
  Frame();
  bot->SetInfo(stage);
  log.Clear();
  bot->behaviour->ChangeState(AiState::Move);
  EXPECT_EQ(log.Texts(engine::LogLevel::Error), (std::vector<std::string>{"FSM does not contain state Move"}));
  bot->behaviour->ChangeState(AiState::Idle);
  EXPECT_EQ(bot->behaviour->GetCurrentState(), AiState::Idle);
}

}  // namespace
