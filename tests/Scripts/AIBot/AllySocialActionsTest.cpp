/*
 * Tests of what a standing ally does near the player: it walks up to chat or to dance, or hangs
 * out in a group. The tests set the player's pose or flags, step frames of kStep and read the
 * ally's state, its distance and the lists shared by the allies. A test about a walk first runs it
 * to its start with UntilItSetsOff, so that later changes to the player meet a walk already under
 * way. The hang-out fixture takes over the same ally and adds two more.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "Scripts/AIBot/AllyIdleAction.h"
#include "tests/Scripts/AIBot/AllyActionTown.h"

namespace {

using ally_test::AllyActionTown;
using engine::LogLevel;
using engine::Vector3;
using ::testing::IsEmpty;

constexpr float kStep = 0.1f;

// A standing ally 3 m from a player who stands still at the origin.
class AllySocialTest : public AllyActionTown {
 protected:
  AllySocialTest() { ally = Dressed(AIType::Stay, {3, 0, 0}); }

  // Frames until the ally leaves Idle for a walk up, at most the first threshold and a step.
  void UntilItSetsOff() {
    // The cap of 40 frames, 4 s, ends the loop even if no walk begins; the ally is then still in
    // Idle, so callers assert the state next.
    for (int i = 0; i < 40 && StateOf(*ally) == AiState::Idle; ++i) Frame(kStep);
  }

  float FromPlayer() const { return Vector3::Distance(ally->transform()->position(), player->transform()->position()); }

  Ally* ally = nullptr;
};

TEST_F(AllySocialTest, AnArmedAllyNeverStandsAndAStandingOneHoldsItsAgentUntilItLeaves) {
  Ally* armed = Dressed(AIType::Shooting, {0, 0, 12});
  // Move comes first so that Idle is entered from another state.
  armed->ChangeState(AiState::Move);
  armed->ChangeState(AiState::Idle);
  EXPECT_EQ(StateOf(*armed), AiState::Find) << "the switch made while entering Idle has the last word";
  ally->ChangeState(AiState::Move);
  ally->ChangeState(AiState::Idle);
  EXPECT_TRUE(Stopped(*ally));
  ally->ChangeState(AiState::MoveToPlayer);
  // An agent still held here could not carry out the walk up.
  EXPECT_FALSE(Stopped(*ally));
}

TEST_F(AllySocialTest, AnAllyWalksUpBesideAStillPlayerChatsThenStandsAndLeavesTheList) {
  UntilItSetsOff();
  ASSERT_EQ(StateOf(*ally), AiState::MoveToPlayer);
  int frames = 0;
  while (!Chatting(*ally) && frames++ < 100) Frame(kStep);
  ASSERT_TRUE(Chatting(*ally)) << "arrived and said its line";
  EXPECT_EQ(ally->textBoxChat->text, "Nice day!");
  // The ally began 3 m away, so 0.35 to 0.65 m means it really walked.
  EXPECT_NEAR(FromPlayer(), 0.5f, 0.15f);
  EXPECT_EQ(StateOf(*ally), AiState::MoveToPlayer);
  // The chat began in the loop's last frame: 19 frames make 1.9 s, still inside its 2 s, and the
  // two after them make 2.1 s, just past.
  Frames(19, kStep);
  EXPECT_EQ(StateOf(*ally), AiState::MoveToPlayer) << "the chat lasts 2 s";
  Frames(2, kStep);
  EXPECT_EQ(StateOf(*ally), AiState::Idle);
  EXPECT_THAT(Ally::ApproachingAllies(), IsEmpty());
  EXPECT_THAT(log.Texts(LogLevel::Warning), IsEmpty());
}

TEST_F(AllySocialTest, APlayerWhoMovesBeforeTheArrivalSendsTheAllyBackAtOnce) {
  UntilItSetsOff();
  ASSERT_EQ(StateOf(*ally), AiState::MoveToPlayer);
  // The flag alone counts as moving; the player's position stays the same.
  player->isJumping = true;
  Frame(kStep);
  EXPECT_EQ(StateOf(*ally), AiState::Idle);
  EXPECT_THAT(Ally::ApproachingAllies(), IsEmpty());
  EXPECT_FALSE(Chatting(*ally));
}

TEST_F(AllySocialTest, ADancingAllyKeepsTheEmoteItSetOffWithAndStopsWhenThePlayerMoves) {
  // The player's pose chooses the walk: an emote leads to the dance instead of the chat.
  player->playerAnimator->currentAnimation = AnimationType::Cheering;
  UntilItSetsOff();
  ASSERT_EQ(StateOf(*ally), AiState::MoveToPlayerDance);
  // Changed after the ally set off, so an ally that read the pose again on its way would end up in
  // Cheering2.
  player->playerAnimator->currentAnimation = AnimationType::Cheering2;
  Frames(40, kStep);
  EXPECT_LT(FromPlayer(), 1.1f);
  EXPECT_EQ(ally->Animator->currentAnimation, AnimationType::Cheering);
  player->isMoving = true;
  Frame(kStep);
  EXPECT_EQ(StateOf(*ally), AiState::Idle);
  EXPECT_THAT(Ally::DancingAllies(), IsEmpty());
}

// An agent that is on but off the mesh cannot walk: the walk up ends as it starts.
TEST_F(AllySocialTest, AWalkUpThatEndsAsItStartsLeavesNoAllyOnTheLists) {
  struct Case {
    const char* name;
    AnimationType pose;
  };
  for (const Case& tried : std::vector<Case>{{"ToDance", AnimationType::Cheering}, {"ToChat", AnimationType::Run}}) {
    SCOPED_TRACE(tried.name);
    Ally* stuck = Dressed(AIType::Stay, {0, 0, 4});
    // A single threshold of 3 s, so the 35 frames below, 3.5 s, run past the moment it sets off.
    stuck->Thresholds = {3.0f};
    // The body is lifted while the agent is off, so that the agent is switched on at a height of 6
    // m.
    stuck->navAgent->SetEnabled(false);
    stuck->transform()->SetPosition({0, 6, 4});  // lifted off the ground, it stays off the mesh
    stuck->navAgent->SetEnabled(true);
    ASSERT_FALSE(stuck->IsAgentUsable());
    player->playerAnimator->currentAnimation = tried.pose;
    Frames(35, kStep);
    EXPECT_EQ(StateOf(*stuck), AiState::Idle);
    // The fixture's own ally may be on a list at this time, so the lists are searched for this
    // ally and not expected to be empty.
    EXPECT_THAT(Ally::DancingAllies(), ::testing::Not(::testing::Contains(stuck)));
    EXPECT_THAT(Ally::ApproachingAllies(), ::testing::Not(::testing::Contains(stuck)));
    pool.DestroyAlly(AIType::Stay, stuck);
  }
}

// Three allies hanging out with a player facing +z.
class AllyHangOutTest : public AllySocialTest {
 protected:
  AllyHangOutTest() {
    ally->transform()->SetPosition({0, 0, -2});
    for (Vector3 at : {Vector3{0, 0, -2}, Vector3{-2, 0, 0}, Vector3{2, 0, 0}}) {
      // The first round finds the group empty and takes the fixture's ally; the other two rounds
      // dress a new one.
      Ally* mate = group.empty() ? ally : Dressed(AIType::Stay, at);
      game->AddHangingOutAlly(mate);
      mate->StartHangingOut();
      group.push_back(mate);
    }
  }
  // In joining order, which the slots follow: behind, left, right.
  std::vector<Ally*> group;
};

TEST_F(AllyHangOutTest, TheGroupStandsBehindLeftAndRightAndCopiesTheEmoteOnceThere) {
  player->playerAnimator->currentAnimation = AnimationType::Cheering;
  Frames(60, kStep);
  const std::vector<Vector3> slots = {{0, 0, -0.3f}, {-0.3f, 0, 0}, {0.3f, 0, 0}};
  for (std::size_t i = 0; i < group.size(); ++i) {
    SCOPED_TRACE(i);
    const Vector3 at = group[i]->transform()->position();
    // Height is dropped, since the slots are places on the ground.
    EXPECT_NEAR(Vector3::Distance({at.x, 0, at.z}, slots[i]), 0.0f, 0.35f);
    EXPECT_EQ(StateOf(*group[i]), AiState::HangOut);
  }
  EXPECT_EQ(group[0]->Animator->currentAnimation, AnimationType::Cheering);
  player->playerAnimator->currentAnimation = AnimationType::HoldGun;
  Frame(kStep);
  EXPECT_EQ(group[0]->Animator->currentAnimation, AnimationType::Run) << "the gun stance is not copied";
}

TEST_F(AllyHangOutTest, AnAllyLeftMoreThanTenMetresBehindLeavesTheGroup) {
  // From where they start, the ally behind is now 14 m away and the two at the sides about 12.2 m,
  // so all three are past the limit.
  player->transform()->SetPosition({0, 0, 12});
  Frame(kStep);
  for (Ally* mate : group) {
    EXPECT_FALSE(mate->IsHangingOut());
    EXPECT_EQ(StateOf(*mate), AiState::Idle);
  }
  EXPECT_THAT(game->GetHangingOutAllies(), IsEmpty());
}

}  // namespace
