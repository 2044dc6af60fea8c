/*
 * Checks how an ally picks its state: walking up to a player who stands still, following a route,
 * answering hits, dying, being tapped and going through the pool. Standing allies are stepped in
 * 0.1 s frames, while walkers use the town's default frame, 600 of which make ten seconds. Much of
 * what is checked is shared between allies: the lists of those approaching or dancing, the count
 * of walkers on a route, and the pools. Leaving a state or dying therefore has to give back a
 * place exactly once, and several tests count the places afterwards.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Scripts/Player/PlayerAnimator.h"
#include "jobs/board/JobManager.h"
#include "tests/Scripts/AIBot/AllyTown.h"

namespace {

using ally_test::AllyTown;
using engine::LogLevel;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kStep = 0.1f;

// A Stay ally three metres from a player who stands still; it spawns no companions.
class AllyStayTest : public AllyTown {
 protected:
  AllyStayTest() {
    ally = Stayer({3, 0, 0});
    player->gameObject()->AddComponent<PlayerAnimator>();
    player->playerAnimator = player->gameObject()->GetComponent<PlayerAnimator>();
  }

  // The companion limit has to be zero before the ally's first tick, so nothing may step the world
  // between the spawn and that line.
  Ally* Stayer(Vector3 at) {
    Ally* stayer = Spawn(AIType::Stay, at);
    stayer->maxCompanions = 0;
    return stayer;
  }

  // Seconds at which the ally set off toward the player; each walk is ended at once, as its chat ends.
  std::vector<int> WalksUp(float seconds) {
    std::vector<int> at;
    // Time is computed from the frame number, so rounding errors do not add up. The extra 1e-3
    // lets the last frame in when its product comes out slightly above the limit, as 610 * 0.1f
    // may for 61 s.
    for (int frame = 1; frame * kStep <= seconds + 1e-3f; ++frame) {
      Frame(kStep);
      if (StateOf(*ally) != AiState::MoveToPlayer) continue;
      // Adding a half before the cast rounds to the nearest second, so a walk that starts at 3.1 s
      // is reported as 3.
      at.push_back(static_cast<int>(frame * kStep + 0.5f));
      // Gives up the ally's place among those approaching. The return to Idle then lets the same
      // stretch of standing still reach its next threshold.
      ally->StopApproaching();
      ally->ChangeState(AiState::Idle);
    }
    return at;
  }

  Ally* ally = nullptr;
};

TEST_F(AllyStayTest, APlayerStandingStillIsApproachedAtEachThresholdAndMovingStartsTheCountAgain) {
  // The numbers are seconds since the player stopped, not gaps between walks: the walk at 3 s does
  // not restart the count, and the next comes at 15 s and not at 18. One second beyond 60 leaves
  // room for the last.
  EXPECT_THAT(WalksUp(61), ElementsAre(3, 15, 30, 60));
  player->isMoving = true;
  // A frame has to run while the flag is set, otherwise no ally would see the player move and the
  // count would go on.
  Frame(kStep);
  player->isMoving = false;
  EXPECT_THAT(WalksUp(4), ElementsAre(3));
  EXPECT_THAT(log.Texts(LogLevel::Warning), IsEmpty());
}

TEST_F(AllyStayTest, AtMostThreeAlliesWalkUpAtOnceAndAFourthGoesOnceOneLeaves) {
  Ally* second = Stayer({-3, 0, 0});
  Ally* third = Stayer({0, 0, 3});
  Ally* fourth = Stayer({0, 0, -3});
  ally->Thresholds = {3.0f};  // it walks up once only, so the next threshold is the fourth's
  // 3.1 s, just past the first threshold, at which all four allies want to set off together.
  Frames(31, kStep);
  EXPECT_EQ(StateOf(*ally), AiState::MoveToPlayer);
  EXPECT_EQ(StateOf(*second), AiState::MoveToPlayer);
  EXPECT_EQ(StateOf(*third), AiState::MoveToPlayer);
  EXPECT_EQ(StateOf(*fourth), AiState::Idle) << "refused: three are walking up";
  ally->StopApproaching();
  ally->ChangeState(AiState::Idle);
  // 12 s more make 15.1 s of standing still, just past the 15 s threshold. A refused ally waits
  // for that and does not take the free place at once.
  Frames(120, kStep);
  EXPECT_EQ(StateOf(*fourth), AiState::MoveToPlayer) << "taken at the next threshold";
  EXPECT_EQ(Ally::ApproachingAllies().size(), 3u);
}

struct PoseCase {
  const char* name;
  AnimationType pose;
  AiState expected;
};

class AllyPoseTest : public AllyStayTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(AllyPoseTest, ADancingPlayerIsJoinedInTheDanceAndOtherwiseChattedTo) {
  player->playerAnimator->currentAnimation = GetParam().pose;
  Frames(31, kStep);
  EXPECT_EQ(StateOf(*ally), GetParam().expected);
  const bool dances = GetParam().expected == AiState::MoveToPlayerDance;
  // An ally is in one list or the other: one that comes to dance does not take up a place among
  // those walking up to chat.
  EXPECT_EQ(Ally::DancingAllies().size(), dances ? 1u : 0u);
  EXPECT_EQ(Ally::ApproachingAllies().size(), dances ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Poses, AllyPoseTest,
                         ::testing::Values(PoseCase{"Running", AnimationType::Run, AiState::MoveToPlayer},
                                           PoseCase{"HoldingAGun", AnimationType::HoldGun, AiState::MoveToPlayer},
                                           PoseCase{"Cheering", AnimationType::Cheering, AiState::MoveToPlayerDance}),
                         [](const auto& info) { return std::string(info.param.name); });

// A walker on a loop of four points round the origin.
class AllyWalkerTest : public AllyTown {
 protected:
  AllyWalkerTest() {
    route = AddRoute("Loop", {{5, 0, 5}, {-5, 0, 5}, {-5, 0, -5}, {5, 0, -5}});
    ally = Spawn(AIType::Moving, {6, 0, 6});
    Frame();
  }
  Route* route = nullptr;
  Ally* ally = nullptr;
};

TEST_F(AllyWalkerTest, AWalkerEntersMoveOnItsFirstTickAndWalksItsRoute) {
  EXPECT_EQ(StateOf(*ally), AiState::Move);
  EXPECT_EQ(map->WalkersOn(route), 1);
  Frames(600);
  // The spawn point is 1.4 m from the corner at (5, 0, 5) and the next corner is 10 m further,
  // 11.4 m in all. Ten seconds of walking cover 15 m, so the index has reached at least 2.
  EXPECT_GE(ally->GetCurrentPathIndex(), 2) << "ten seconds at 1.5 m/s pass two corners of the loop";
  EXPECT_THAT(log.Texts(LogLevel::Warning), IsEmpty());
}

struct HitCase {
  const char* name;
  float draw;
  AiState expected;
  bool chasing;
};

class AllyHitTest : public AllyWalkerTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(AllyHitTest, AHitWalkerFightsBackOrRunsAndComesBackToWalking) {
  // Each hit uses one draw, so the same value is queued again before the second hit.
  random->QueueValues({GetParam().draw});
  ally->TakeDamage(1, player->transform());
  EXPECT_EQ(StateOf(*ally), GetParam().expected);
  EXPECT_EQ(ally->IsChasing(), GetParam().chasing);
  EXPECT_EQ(ally->GetTarget(), player->transform());
  random->QueueValues({GetParam().draw});
  // OnHit brings the reaction without the damage, so health ends at 19: the full 20 less the 1
  // from TakeDamage.
  ally->OnHit(player->transform());
  EXPECT_EQ(ally->GetPreviousState(), AiState::Move) << "a fight or a flight is never the state to come back to";
  EXPECT_EQ(ally->Allyhealth->CurrentHealth(), 19);
}

INSTANTIATE_TEST_SUITE_P(Draws, AllyHitTest,
                         ::testing::Values(HitCase{"SixInTenFightBack", 0.59f, AiState::Attack, true},
                                           HitCase{"TheRestRun", 0.6f, AiState::Flee, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AllyWalkerTest, AnArmedAllyIgnoresHits) {
  Ally* armed = Spawn(AIType::Shooting, {0, 0, 8});
  ASSERT_EQ(StateOf(*armed), AiState::Find);
  // 5 damage leaves the ally alive, so the unchanged state is not a matter of death.
  armed->TakeDamage(5, player->transform());
  EXPECT_EQ(StateOf(*armed), AiState::Find);
  EXPECT_EQ(armed->GetTarget(), nullptr);
}

TEST_F(AllyWalkerTest, DyingReleasesTheRouteSlotOnceEvenWhenTheDeadAllyIsThenReturned) {
  Ally* second = Spawn(AIType::Moving, {-6, 0, -6});
  ASSERT_EQ(second->GetCurrentRoute(), route);
  ASSERT_EQ(map->WalkersOn(route), 2);
  ally->TakeDamage(20, player->transform());
  // The second blow falls on an ally already dead. Were the slot released on every blow, the count
  // would drop from 2 to 0, and the return to the pool below would be a third chance to release
  // it.
  ally->TakeDamage(20, player->transform());
  EXPECT_TRUE(ally->IsDead());
  EXPECT_EQ(StateOf(*ally), AiState::Die);
  EXPECT_EQ(map->WalkersOn(route), 1);
  pool.DestroyAlly(AIType::Moving, ally);
  EXPECT_EQ(map->WalkersOn(route), 1) << "the other walker still holds its slot";
}

TEST_F(AllyWalkerTest, AWalkerWithNoFreeRouteStandsWhereItWasPlaced) {
  // Together with the fixture's walker this fills the route's two places, so the next walker finds
  // none and becomes a Stay ally.
  Spawn(AIType::Moving, {-6, 0, -6});
  Ally* third = Spawn(AIType::Moving, {0, 0, 9});
  EXPECT_EQ(third->GetAIType(), AIType::Stay);
  EXPECT_EQ(third->GetCurrentRoute(), nullptr);
  EXPECT_NEAR(Vector3::Distance(third->GetStayPosition(), {0, 0, 9}), 0.0f, 0.2f) << "on the mesh surface";
  EXPECT_EQ(map->WalkersOn(route), 2);
}

TEST_F(AllyWalkerTest, AnAllyWhoseTypeChangedGoesBackToThePoolItCameFrom) {
  Spawn(AIType::Moving, {-6, 0, -6});
  Ally* third = Spawn(AIType::Moving, {0, 0, 9});
  ASSERT_EQ(third->GetAIType(), AIType::Stay);
  // The type passed here is Stay, though the ally was taken as Moving. The return has to go by the
  // pool it came from, or the next take of a walker would not find it.
  pool.DestroyAlly(third->GetAIType(), third);
  EXPECT_FALSE(third->gameObject()->activeSelf());
  EXPECT_EQ(pool.InstantiateAlly(AIType::Moving, {0, 0, 9}), third) << "taken again from the walkers' pool";
  EXPECT_THAT(log.Texts(LogLevel::Warning), IsEmpty());
}

TEST_F(AllyWalkerTest, LifeStateIsClearedOnReturnButAContactKeepsItsNameThroughItsSetUp) {
  // Taken straight from the pool, so that the test can set the name and the contact mark before it
  // calls SetInfo itself.
  Ally* contact = pool.InstantiateAlly(AIType::Stay, {0, 0, 9});
  contact->textName->text = "Mai";
  // The mark has to be set before SetInfo, which gives an unmarked ally another name, as the end
  // of the test shows.
  contact->SetAsContactAlly();
  contact->SetInfo();
  EXPECT_EQ(contact->textName->text, "Mai");
  pool.DestroyAlly(AIType::Stay, contact);
  Ally* again = pool.InstantiateAlly(AIType::Stay, {0, 0, 9});
  ASSERT_EQ(again, contact);
  EXPECT_FALSE(again->IsContactAlly());
  again->SetInfo();
  EXPECT_NE(again->textName->text, "Mai");
}

TEST_F(AllyWalkerTest, WhileTheDanceJobIsSelectedAnAllyDropsThePlayerAsItsTarget) {
  JobManager* jobs = world().CreateObject("JobManager")->AddComponent<JobManager>();
  game->jobManager = jobs;
  random->QueueValues({0.1f});
  ally->OnHit(player->transform());
  ASSERT_EQ(ally->GetTarget(), player->transform());
  jobs->currentJob = JobType::Dancer;
  // The job is chosen after the ally has taken the player as its target, so the running fight has
  // to let go. That happens in the tick, hence the frame.
  Frame();
  EXPECT_EQ(ally->GetTarget(), nullptr);
}

TEST_F(AllyWalkerTest, ATappedAllyStandsAndGoesBackToWalkingWhenThePopupCloses) {
  ally->OnClicked();
  Frame();
  EXPECT_EQ(StateOf(*ally), AiState::Idle);
  EXPECT_EQ(game->GetSelectedAlly(), ally);
  ally->RestorePreviousState();
  EXPECT_EQ(StateOf(*ally), AiState::Move);
  // 20 is the full health, and damage without an attacker kills as well.
  ally->TakeDamage(20, nullptr);
  ally->OnClicked();
  EXPECT_FALSE(ally->IsInteractingWithPlayer()) << "a dead ally cannot be tapped";
}

struct WalkUpsetCase {
  const char* name;
  std::function<void(Ally&, engine::Transform& waypoint)> upset;
};

class AllyUpsetWalkTest : public AllyWalkerTest, public ::testing::WithParamInterface<WalkUpsetCase> {};

// Pushed, warped or sent to a waypoint that moved, a walker still gets to the waypoint it is on its way to.
TEST_P(AllyUpsetWalkTest, AnUpsetWalkerStillReachesItsWaypoint) {
  // Two seconds, or about 3 m, take the walker past the first corner, 1.4 m away, so it is upset
  // while under way along a side.
  Frames(120);
  engine::Transform* waypoint = ally->GetCurrentWaypoint();
  ASSERT_NE(waypoint, nullptr);
  GetParam().upset(*ally, *waypoint);
  // The smallest distance is kept because a change of waypoint alone proves little: a walker that
  // gave up and skipped ahead would change it too, without having come near.
  float closest = Vector3::Distance(ally->transform()->position(), waypoint->position());
  // 15 s at 1.5 m/s allow 22.5 m, enough for the detours the upsets cause, and a stuck walker
  // fails instead of looping forever.
  for (int frame = 0; frame < 900 && ally->GetCurrentWaypoint() == waypoint; ++frame) {
    Frame();
    closest = std::min(closest, Vector3::Distance(ally->transform()->position(), waypoint->position()));
  }
  EXPECT_LT(closest, 0.6f);
  EXPECT_NE(ally->GetCurrentWaypoint(), waypoint) << "it took the next one";
}

INSTANTIATE_TEST_SUITE_P(
    Upsets, AllyUpsetWalkTest,
    ::testing::Values(WalkUpsetCase{"Pushed",
                                    [](Ally& a, engine::Transform&) {
                                      // The push writes the position straight to the transform,
                                      // while the warp in the next case goes through the
                                      // navigation agent.
                                      a.transform()->SetPosition(a.transform()->position() + Vector3{0, 0, 4});
                                    }},
                      WalkUpsetCase{"Warped",
                                    [](Ally& a, engine::Transform&) {
                                      a.navAgent->Warp({0, 0, 0});
                                    }},
                      WalkUpsetCase{"WaypointMoved",
                                    [](Ally&, engine::Transform& w) {
                                      // Moves the goal by 4.2 m after the walker has set off. One
                                      // that kept its first destination would stop much further
                                      // away than the 0.6 m allowed.
                                      w.SetPosition(w.position() + Vector3{3, 0, 3});
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AllyWalkerTest, AnAllyOffTheMeshSaysSoOnceAndStandsQuietly) {
  Ally* lost = Spawn(AIType::Stay, {500, 0, 500});
  lost->maxCompanions = 0;
  // Two seconds of ticks would show a warning repeated each frame. The fixture's walker runs
  // alongside and must add none.
  Frames(120);
  const auto warnings = log.Texts(LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], ::testing::HasSubstr("no navigation mesh within 10 m"));
}

TEST_F(AllyWalkerTest, ARouteWithoutPointsIsSaidAtStartAndAnAllySentOnItTakesTheNearestRealOne) {
  Route* bare = AddRoute("Bare", {});
  // The warning is there before an ally has been sent on the route, so it comes from adding the
  // route.
  EXPECT_THAT(log.Texts(LogLevel::Warning), ElementsAre("MapController: route Bare has no waypoints; nobody walks it"));
  Ally* walker = pool.InstantiateAlly(AIType::Moving, {0, 0, 9});
  map->AssignRouteToBot(*walker, bare);
  // The set-up replaces the empty route given by hand, and the count for that route has to end at
  // zero and not keep a place taken.
  walker->SetInfo();
  Frames(3);
  EXPECT_EQ(walker->GetCurrentRoute(), route);
  EXPECT_EQ(map->WalkersOn(bare), 0);
}

}  // namespace
