/*
 * Follows one robber between patrolling, fighting and dying, and checks which event causes each
 * change. The robber walks a route with a defence zone on it; tests move the player into or out of
 * that zone, or shoot the robber, and read its state. Some changes show at once and others only
 * after a frame, so the frame calls between the checks matter.
 */
#include "Scripts/Jobs/Police/Thief.h"

#include <gmock/gmock.h>

#include "Scripts/AIBot/AllyHealth.h"
#include "Scripts/Jobs/Police/ThiefBehaviour.h"
#include "scenes/PolicePrefab.h"
#include "tests/Scripts/AIBot/AllyTown.h"

namespace {

using ally_test::AllyTown;
using engine::Vector3;

// A robber on a short route whose defence zone is 4 m round (0, 0, 10); the player starts far off.
class ThiefTest : public AllyTown {
 protected:
  ThiefTest() {
    PolicePrefab::AddThiefTemplate(engine.resources(), pool);
    route = AddRoute("Loop", {{-3, 0, 10}, {3, 0, 10}});
    engine::GameObject* zone = world().CreateObject("Zone", route->transform());
    zone->transform()->SetPosition({0, 0, 10});
    zone->AddComponent<DefensePoint>()->radius = 4.0f;
    // Runs after the zone has been attached to the route, so that the zone is there when the route
    // gathers its points.
    route->CollectPoints();
    player->transform()->SetPosition({0, 0, -20});
    thief = pool.InstantiateThief({-3, 0, 10}, engine::Quaternion::Identity());
    // Info comes first, then the route; the three frames let the robber start to move.
    thief->SetInfo();
    thief->SetAIType(AIType::Moving, route);
    Frames(3);
  }
  AiState State() const { return thief->GetBehaviour()->GetCurrentState(); }

  Route* route = nullptr;
  Thief* thief = nullptr;
};

TEST_F(ThiefTest, ItPatrolsFightsThePlayerInItsZoneAndWalksOnWhenThePlayerLeavesOrTheOfferPausesIt) {
  EXPECT_EQ(State(), AiState::Move);
  // 2 m from the zone's centre and so inside its radius of 4; at z -20 the player is 30 m away.
  player->transform()->SetPosition({0, 0, 12});
  Frame();
  EXPECT_EQ(State(), AiState::Attack);
  thief->SetAttackPaused(true);
  // Pausing ends the fight at once, without a frame. After resuming, a frame is needed before the
  // robber attacks again.
  EXPECT_EQ(State(), AiState::Move);
  Frame();
  EXPECT_EQ(State(), AiState::Move) << "no fight while paused";
  thief->SetAttackPaused(false);
  Frame();
  EXPECT_EQ(State(), AiState::Attack);
  player->transform()->SetPosition({0, 0, -20});
  Frames(2);
  EXPECT_EQ(State(), AiState::Move);
}

TEST_F(ThiefTest, AShotFromOutsideTheZoneTurnsItToFightAndStraightBack) {
  // The hit alone starts the fight, though the player stands 30 m from the zone. The next frame
  // finds the player outside and sends the robber back to its route.
  thief->TakeDamage(5, player->transform());
  EXPECT_EQ(State(), AiState::Attack);
  Frame();
  EXPECT_EQ(State(), AiState::Move);
  EXPECT_EQ(thief->health->CurrentHealth(), thief->health->maxHealth - 5);
}

TEST_F(ThiefTest, AThiefWithoutARouteStandsAndCanStillBeShotDown) {
  Thief* lost = pool.InstantiateThief({5, 0, 0}, engine::Quaternion::Identity());
  lost->SetInfo();
  lost->SetAIType(AIType::Moving, nullptr);
  Frames(3);
  EXPECT_EQ(lost->GetBehaviour()->GetCurrentState(), AiState::Idle);
  lost->TakeDamage(100, nullptr);
  EXPECT_TRUE(lost->IsDead());
  // 305 frames, slightly more than the five seconds after which a dead robber goes back.
  Frames(5 * 60 + 5);
  EXPECT_FALSE(lost->gameObject()->activeSelf()) << "back to its pool five seconds later";
}

}  // namespace
