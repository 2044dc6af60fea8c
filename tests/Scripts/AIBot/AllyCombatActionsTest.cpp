/*
 * Puts allies through hits, fights, flights, death and revival, and checks the state each one ends
 * up in. The fixtures build on each other: one standing ally beside the player, then either a
 * second standing ally it is fighting or an armed one that can hunt it. A test queues its random
 * draws before the call or frame that uses them, steps the shared world in 0.1 s frames, and then
 * reads state, target and warning log. That order matters, since a value queued too late or left
 * over would decide something else.
 */
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/Scripts/AIBot/AllyActionTown.h"

namespace {

using ally_test::AllyActionTown;
using engine::LogLevel;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kStep = 0.1f;

// A standing ally 3 m from the player, its first tick (and companion roll) behind it.
class AllyCombatTest : public AllyActionTown {
 protected:
  AllyCombatTest() {
    ally = Dressed(AIType::Stay, {3, 0, 0});
    // Running the first tick here keeps its roll from using up a value that a test queues later.
    Frame(kStep);
  }

  // Hits the ally as the attacker's shot would, fighting back on a low draw and running on a high one.
  void HitBy(Ally& hit, engine::Transform* attacker, bool fightBack) {
    // Both draws lie well clear of the 0.6 limit that the controller tests pin down, where 0.59
    // fights and 0.6 runs.
    random->QueueValues({fightBack ? 0.1f : 0.9f});
    hit.OnHit(attacker);
  }

  Ally* ally = nullptr;
};

struct EndCase {
  const char* name;
  bool fightBack;
  std::function<void(Player&)> end;
};

class AllyFightEndsTest : public AllyCombatTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(AllyFightEndsTest, AFightOrFlightEndsInWhatTheAllyDidBeforeOnceItsAttackerIsOutOfPlay) {
  HitBy(*ally, player->transform(), GetParam().fightBack);
  ASSERT_EQ(StateOf(*ally), GetParam().fightBack ? AiState::Attack : AiState::Flee);
  // With the attacker still in play the state has to hold, so the Idle seen later comes from the
  // call to end and not from a fight that had already lapsed.
  Frames(3, kStep);
  ASSERT_EQ(StateOf(*ally), GetParam().fightBack ? AiState::Attack : AiState::Flee) << "still at it";
  GetParam().end(*player);
  Frame(kStep);
  EXPECT_EQ(StateOf(*ally), AiState::Idle);
  if (GetParam().fightBack) {
    EXPECT_EQ(ally->GetTarget(), nullptr) << "the fight drops its target";
  }
  // Two more seconds would show a late relapse. The whole test spans 2.5 s (0.1 + 0.3 + 0.1 +
  // 2.0), short of the 3 s after which an ally walks up to a player standing still, so Idle is not
  // disturbed by that.
  Frames(20, kStep);
  EXPECT_EQ(StateOf(*ally), AiState::Idle);
  EXPECT_THAT(log.Texts(LogLevel::Warning), IsEmpty());
}

// Two ways out of play times two reactions. Death sets a flag and leaves the player's object
// active, while getting into a car deactivates the object, so the ally has to notice both signs.
const std::vector<EndCase> kEnds = {
    {"FightingAPlayerWhoDies", true, [](Player& p) { p.isDie = true; }},
    {"FightingAPlayerWhoGetsIntoACar", true, [](Player& p) { p.gameObject()->SetActive(false); }},
    {"RunningFromAPlayerWhoDies", false, [](Player& p) { p.isDie = true; }},
    {"RunningFromAPlayerWhoGetsIntoACar", false, [](Player& p) { p.gameObject()->SetActive(false); }},
};
INSTANTIATE_TEST_SUITE_P(Ends, AllyFightEndsTest, ::testing::ValuesIn(kEnds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AllyCombatTest, AHitOrATapMidFightNeverMakesTheFightTheStateToComeBackTo) {
  // The first hit leads from Idle to Attack and the second from Attack to Flee. Were the second to
  // store the state it leaves, the restore at the end would bring back the fight.
  HitBy(*ally, player->transform(), true);
  HitBy(*ally, player->transform(), false);
  EXPECT_EQ(StateOf(*ally), AiState::Flee);
  EXPECT_EQ(ally->GetPreviousState(), AiState::Idle) << "hit again while fighting";
  ally->OnClicked();
  EXPECT_EQ(ally->GetPreviousState(), AiState::Idle) << "tapped while running";
  ally->RestorePreviousState();
  EXPECT_EQ(StateOf(*ally), AiState::Idle);
}

TEST_F(AllyCombatTest, AShotDownAllyLiesFiveToSixSecondsThenStandsWhereItFellWithFullHealth) {
  ally->transform()->SetPosition({3, 2, 1});  // falls from a ledge: revived on the ground below
  // Half of the way from 5 to 6 s gives 5.5 s on the ground, so after 54 frames, 5.4 s, the ally
  // is still down. The 25 damage that follows is more than its 20 health and kills in one shot.
  random->QueueValues({0.5f});
  ally->TakeDamage(25, player->transform());
  ASSERT_TRUE(ally->IsDead());
  EXPECT_EQ(StateOf(*ally), AiState::Die);
  EXPECT_FALSE(ally->navAgent->enabled());
  ally->OnClicked();
  EXPECT_FALSE(ally->IsInteractingWithPlayer()) << "a dead ally cannot be tapped";
  Frames(54, kStep);
  EXPECT_TRUE(ally->IsDead()) << "5.5 s drawn";
  while (ally->IsDead() && StateOf(*ally) == AiState::Die) Frame(kStep);
  // The loop stops at whichever changes first, the dead flag or the state. Finding Die here shows
  // that the flag clears a frame earlier, which is the gap the tap below falls into.
  EXPECT_EQ(StateOf(*ally), AiState::Die) << "up, and standing a frame later";
  EXPECT_EQ(ally->Allyhealth->CurrentHealth(), 20);
  EXPECT_TRUE(ally->IsAgentUsable());
  EXPECT_NEAR(Vector3::Distance(ally->transform()->position(), {3, 0, 1}), 0.0f, 0.15f);
  ally->OnClicked();  // tapped between the revival and the return to standing
  Frame(kStep);
  // At the tap the ally was alive but still in Die. If the tap had stored Die as the state to come
  // back to, this call would lay a living ally down again.
  ally->RestorePreviousState();
  EXPECT_EQ(StateOf(*ally), AiState::Idle);
  EXPECT_THAT(log.Texts(LogLevel::Warning), IsEmpty());
}

TEST_F(AllyCombatTest, AnAllyWithNoTargetSaysSoOnceAndGoesBack) {
  struct Case {
    AiState state;
    std::string warning;
  };
  player->isMoving = true;  // nobody walks up to a player on the move
  const std::string name = ally->gameObject()->Name();
  const std::vector<Case> cases = {
      {AiState::Attack, "AllyAttackAction: " + name + " has no target to fight; it goes back to Idle"},
      {AiState::Flee, "AllyFleeAction: " + name + " has nobody to run from; it goes back to Idle"}};
  for (const Case& forced : cases) {
    SCOPED_TRACE(EnumName(forced.state));
    // Clearing for each case lets the exact match below see this state's warning without the one
    // from the case before.
    log.Clear();
    ally->ChangeState(forced.state);
    // Ten seconds gives a repeated warning time to appear. It is also past the 3 s threshold for
    // walking up to a player, which is why the player has to be moving.
    Frames(100, kStep);
    EXPECT_EQ(StateOf(*ally), AiState::Idle);
    EXPECT_THAT(log.Texts(LogLevel::Warning), ElementsAre(forced.warning));
  }
}

// Two standing allies 3 m apart, the first fighting the second.
class AllyDuelTest : public AllyCombatTest {
 protected:
  AllyDuelTest() {
    other = Dressed(AIType::Stay, {3, 0, 3});
    Frame(kStep);
    // OnHit is called on the first ally alone, so the second has not been told of the fight when a
    // test begins.
    HitBy(*ally, other->transform(), true);
  }
  Ally* other = nullptr;
};

TEST_F(AllyDuelTest, EachSecondOfFireTheAttackerRunsOffOrItsTargetIsToldItIsUnderFire) {
  random->QueueValues({0.7f, 0.1f});  // the attacker stays; the target, told, fights back
  Frames(10, kStep);
  EXPECT_EQ(StateOf(*ally), AiState::Attack);
  EXPECT_EQ(StateOf(*other), AiState::Attack);
  EXPECT_EQ(other->GetTarget(), ally->transform());
  // 0.5 falls on the side of the roll that runs off, where the 0.7 above made the attacker stay.
  random->QueueValues({0.5f, 0.5f});  // a second later the first of them to roll runs off
  Frames(10, kStep);
  EXPECT_EQ(StateOf(*ally), AiState::Flee);
}

TEST_F(AllyDuelTest, AFightEndsWhenTheTargetDiesOrGoesBackToItsPool) {
  // 20 is an ally's full health, so one shot ends the target.
  other->TakeDamage(20, player->transform());
  Frame(kStep);
  EXPECT_EQ(StateOf(*ally), AiState::Idle);
  HitBy(*ally, player->transform(), true);
  Frame(kStep);
  ASSERT_EQ(StateOf(*ally), AiState::Attack);
  Ally* third = Dressed(AIType::Stay, {0, 0, 3});
  // This hit lands in the middle of the fight with the player and moves the target to the third
  // ally. The player stays in play, so had the target not changed, the fight would go on and the
  // last check would fail.
  HitBy(*ally, third->transform(), true);
  // A pooled ally is deactivated, not destroyed, so its Transform still exists and the fight
  // cannot rely on the target pointer becoming null.
  pool.DestroyAlly(AIType::Stay, third);
  Frame(kStep);
  EXPECT_EQ(StateOf(*ally), AiState::Idle);
}

// An armed ally at the origin side of the town and a standing one it fights.
class AllyArmedTest : public AllyCombatTest {
 protected:
  // No frame runs after this spawn. Each test gives the armed ally its state, and where needed its
  // target, before the first tick that follows.
  AllyArmedTest() {
    armed = Dressed(AIType::Shooting, {-10, 0, -10});
    prey = ally;
  }
  Ally* armed = nullptr;
  Ally* prey = nullptr;
};

TEST_F(AllyArmedTest, AnArmedAllyChasesATargetUpToSevenMetresAndLooksForAnotherBeyond) {
  // 6 m lies between the 5 m firing range checked in the next test and the 7 m limit of the chase,
  // so the ally has to walk instead of standing to shoot.
  prey->transform()->SetPosition({-10, 0, -4});
  armed->SetTarget(prey->transform());
  armed->ChangeState(AiState::Attack);
  Frame(kStep);
  EXPECT_EQ(StateOf(*armed), AiState::Attack);
  EXPECT_FALSE(Stopped(*armed)) << "6 m away: it chases";
  prey->navAgent->Warp({-10, 0, -2});
  Frame(kStep);
  EXPECT_EQ(StateOf(*armed), AiState::Find) << "8 m away: it gives up";
}

// Its target walking off the other way, the chase turns after it.
TEST_F(AllyArmedTest, AnArmedAllyFollowsAMovingTargetUntilItIsInRange) {
  armed->SetTarget(player->transform());
  armed->ChangeState(AiState::Move);
  Frames(10, kStep);
  ASSERT_EQ(StateOf(*armed), AiState::Move);
  // The chase began toward the origin, and this spot is about 20 m from where the armed ally
  // started. A path kept from the beginning would end far out of range.
  player->transform()->SetPosition({-12, 0, 10});
  // The limit of 300 frames, 30 s, makes a chase that never gets there fail instead of hanging the
  // test.
  for (int frame = 0; frame < 300 && StateOf(*armed) == AiState::Move; ++frame) Frame(kStep);
  EXPECT_EQ(StateOf(*armed), AiState::Attack);
  EXPECT_LE(Vector3::Distance(armed->transform()->position(), player->transform()->position()), 5.0f + 1e-3f);
}

TEST_F(AllyArmedTest, AnArmedAllyNeverPicksAPlayerSittingInACar) {
  player->gameObject()->SetActive(false);
  prey->transform()->SetPosition({50, 0, 50});
  // Some 49 m from the armed ally, out of its reach, so during the ten seconds of searching the
  // inactive player is the near candidate it has to pass over.
  prey->navAgent->Warp({25, 0, 25});
  armed->ChangeState(AiState::Idle);
  Frames(100, kStep);
  EXPECT_EQ(StateOf(*armed), AiState::Find);
  EXPECT_EQ(armed->GetTarget(), nullptr);
  // Back within reach, the standing ally is taken in a single frame, which shows that the search
  // was still running and had left the player out.
  prey->navAgent->Warp({-10, 0, 0});
  Frame(kStep);
  EXPECT_EQ(armed->GetTarget(), prey->transform());
  EXPECT_EQ(StateOf(*armed), AiState::Move);
  EXPECT_THAT(log.Texts(LogLevel::Warning), IsEmpty());
}

}  // namespace
