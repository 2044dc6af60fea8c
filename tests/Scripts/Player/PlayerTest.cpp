/*
 * Takes one avatar through death and revival, car zones, job, dance and animation events, and the
 * spawning of its pet. Time moves in frames of a sixtieth of a second, so a delay is checked just
 * before and just after it falls due. Events go through the shared EventManager, and most results
 * are read right after Raise, with no frame between. The car tests move the zones and leave the
 * avatar where it is, then run a few frames so that entering and leaving are noticed.
 */
#include "Scripts/Player/Player.h"

#include <memory>
#include <string>

#include <gmock/gmock.h>

#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Data/SpriteCollection.h"
#include "Scripts/Event/DanceJobEndedEvent.h"
#include "Scripts/Event/DanceJobStartedEvent.h"
#include "Scripts/Event/JobEvent.h"
#include "Scripts/Event/SelectAnimationEvent.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/render/Sprite.h"
#include "scenes/PoolPrefabs.h"
#include "tests/Scripts/Player/PlayerFixture.h"

namespace player_test {
namespace {

using engine::Vector3;
using ZorvGame::Core::Runtime::EventManager::EventManager;

class PlayerTest : public PlayerFixture {
 protected:
  // A car with its zone (a trigger tagged "car") around the avatar, its outline and its controller.
  Car* CarAround(const std::string& name) {
    engine::World::Batch batch(world());
    engine::GameObject* zone = world().CreateObject(name);
    zone->SetTag("car");
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->SetSize({3, 3, 3});
    box->SetIsTrigger(true);
    auto* car = zone->AddComponent<Car>();
    car->outline = zone->AddComponent<enginetest::Probe>();
    // Starts switched off, so an outline found enabled later was lit by the avatar entering the
    // zone.
    car->outline->SetEnabled(false);
    car->carController = zone->AddComponent<CarController>();
    return car;
  }
  // The zone box is 3 wide, reaching 1.5 from its centre, so a move to 30 on both axes takes it
  // well clear of the avatar.
  static void MoveAway(engine::Component& part) { part.transform()->SetPosition({30, 0, 30}); }
  bool CarButtonShown() const { return UIManager::Instance()->InGamePanel->CarBtn->activeSelf(); }
  // The controller that playerCar remembers is a separate reference from player->currentCar. The
  // car tests check both, because one could be cleared while the other stays.
  engine::Behaviour* CarInReach() const { return player->playerCar->currentCar.Get(); }
};

// Health starts at 20: 19 damage leaves 1, and one more reaches exactly 0, which already counts as
// death.
TEST_F(PlayerTest, DamageToExactlyZeroKillsAndTheAvatarRevivesInPlaceTwoSecondsLater) {
  PlayerHealth& health = *player->PlayerHealth;
  EXPECT_EQ(health.healthCur, 20);
  health.TakeDamage(19);
  EXPECT_FALSE(player->isDie);
  health.TakeDamage(1);
  ASSERT_TRUE(player->isDie);
  EXPECT_TRUE(player->isCannotMove);
  EXPECT_EQ(Body().velocity(), Vector3::Zero());
  EXPECT_FALSE(Body().useGravity());
  EXPECT_TRUE(player->playerAnimator->animator->IsTriggerSet("Die"));
  // Damage still subtracts after death, 0 - 5 = -5. The revive must therefore set health to 20;
  // adding 20 would give 15.
  health.TakeDamage(5);
  EXPECT_EQ(health.healthCur, -5) << "no lower bound";
  const Vector3 fellAt = Position();

  // Two seconds are 120 frames. 119 frames stop just short of that, and the two that follow pass
  // it.
  Frames(119);  // just under 2 s
  EXPECT_TRUE(player->isDie);
  Frames(2);
  EXPECT_FALSE(player->isDie);
  EXPECT_FALSE(player->isCannotMove);
  EXPECT_EQ(health.healthCur, 20);
  EXPECT_LT(Vector3::Distance(Position(), fellAt), 0.05f);
  EXPECT_TRUE(player->effRespawn->activeSelf());
  // Five seconds are 300 frames, so the checks at 299 and 301 stand on either side of the moment
  // the effect is hidden.
  Frames(299);
  EXPECT_TRUE(player->effRespawn->activeSelf());
  Frames(2);
  EXPECT_FALSE(player->effRespawn->activeSelf()) << "5 s after the revive";
}

TEST_F(PlayerTest, TheReviveReleasesAFreezeAScreenSetWhileTheAvatarWasDead) {
  player->Die();
  // Dying and this call hold the avatar through the same isCannotMove, so the revive lifts both
  // holds, whoever set them.
  player->PlayerCantMove();
  Frames(125);
  EXPECT_FALSE(player->isCannotMove);
}

// Leaving one of two zones used to forget the controller of the car still in reach.
TEST_F(PlayerTest, LeavingAnyCarZoneHidesTheButtonAndForgetsOnlyThatCar) {
  Car* first = CarAround("FirstCar");
  Frames(3);
  EXPECT_TRUE(CarButtonShown());
  EXPECT_EQ(player->currentCar.Get(), first);
  EXPECT_EQ(CarInReach(), first->carController.Get());
  EXPECT_TRUE(first->outline->enabled());

  // Entering a second zone makes its car the current one although the avatar is still inside the
  // first.
  Car* second = CarAround("SecondCar");
  Frames(3);
  EXPECT_EQ(player->currentCar.Get(), second);
  // The first car is no longer the current one, so leaving its zone must put out its outline
  // without touching the references to the second.
  MoveAway(*first);
  Frames(3);
  EXPECT_FALSE(CarButtonShown()) << "any zone left hides it";
  EXPECT_FALSE(first->outline->enabled());
  EXPECT_EQ(player->currentCar.Get(), second);
  EXPECT_EQ(CarInReach(), second->carController.Get());

  MoveAway(*second);
  Frames(3);
  EXPECT_EQ(player->currentCar.Get(), nullptr);
  EXPECT_EQ(CarInReach(), nullptr);
}

// The tag alone does not make a car. A tagged zone with no Car component must change nothing on
// entry, and nothing on exit either, where a real car zone would hide the button.
TEST_F(PlayerTest, ACarZoneWithoutACarIsIgnored) {
  Car* car = CarAround("Car");
  Frames(3);
  engine::GameObject* wreck = world().CreateObject("Wreck");
  wreck->SetTag("car");
  auto* box = wreck->AddComponent<engine::BoxCollider>();
  box->SetSize({3, 3, 3});
  box->SetIsTrigger(true);
  Frames(3);
  MoveAway(*wreck->transform());
  Frames(3);
  EXPECT_TRUE(CarButtonShown());
  EXPECT_EQ(player->currentCar.Get(), car);
  EXPECT_EQ(CarInReach(), car->carController.Get());
}

TEST_F(PlayerTest, TheJobIconShowsTheJobsSpriteAndHidesForAJobWithout) {
  SpriteCollection sprites;
  const auto police = engine::Sprite::Create(nullptr, {0, 0, 64, 64}, {0.5f, 0.5f});
  // Only Police gets an entry, which makes None a job without a sprite.
  sprites.spriteJobs[JobType::Police] = police.get();
  GameManager::Instance()->spriteCollection = &sprites;
  engine::SpriteRenderer& icon = *player->CurrentJobImage;

  EventManager::Instance().Raise(JobEvent{JobType::Police});
  EXPECT_TRUE(icon.gameObject()->activeSelf());
  EXPECT_EQ(icon.sprite(), police.get());
  EventManager::Instance().Raise(JobEvent{JobType::None});
  EXPECT_FALSE(icon.gameObject()->activeSelf());
}

TEST_F(PlayerTest, ADanceShowDoublesThePlaybackSpeedAndItsEndHidesTheJudgements) {
  engine::Animator& animator = *player->playerAnimator->animator;
  player->Die();  // frozen, as the dance job holds the avatar
  EventManager::Instance().Raise(DanceJobStartedEvent{});
  // The speed is read after some frames, so an update that reset it would be caught. Three frames
  // are far short of the two-second revive, so the avatar is still frozen.
  Frames(3);
  EXPECT_EQ(animator.speed, 2.0f);
  // Switched on by hand, so that the end of the show has a judgement to hide.
  player->perfectText->gameObject()->SetActive(true);
  EventManager::Instance().Raise(DanceJobEndedEvent{});
  EXPECT_EQ(animator.speed, 1.0f);
  EXPECT_FALSE(player->perfectText->gameObject()->activeSelf());
}

TEST_F(PlayerTest, TheAvatarsAnimatorTakesTheSelectedAnimation) {
  SelectAnimationEvent e;
  e.AnimationType = AnimationType::HoldGun;
  EventManager::Instance().Raise(e);
  EXPECT_EQ(player->playerAnimator->currentAnimation, AnimationType::HoldGun);
  // Both blend values have to follow the event; checking one alone would miss a pose that changes
  // only while moving or only while standing.
  EXPECT_EQ(player->playerAnimator->animator->GetFloat("BlendMove"), 25.0f);
  EXPECT_EQ(player->playerAnimator->animator->GetFloat("BlendIdle"), 25.0f);
}

TEST_F(PlayerTest, EachSetUpSpawnsTheProfilesPetAnewBesideTheAvatar) {
  PoolPrefabs::Register(engine.resources());
  {
    engine::World::Batch batch(world());
    PoolPrefabs::AddPoolManager(world());
  }
  GameManager& game = *GameManager::Instance();
  game.Pool = engine.resources().Load<ObjectPool>(PoolPrefabs::kCatalogueName);
  player->SetInfo();
  EXPECT_TRUE(player->GetActivePets().empty()) << "no pet unlocked";

  game.PlayerProfile->PetType = PetType::FlamingCrogi;
  game.PlayerProfile->SetUnlockPet(PetType::FlamingCrogi);
  player->SetInfo();
  Frame();
  // The pet of the previous call is still there. It has to be replaced and not joined by a second
  // one, so the size below stays 1.
  player->SetInfo();
  ASSERT_EQ(player->GetActivePets().size(), 1u);
  const Pet& pet = *player->GetActivePets().front();
  EXPECT_EQ(pet.petType, PetType::FlamingCrogi);
  // 1.5 is the radius of the arc checked in the next test, with a little room for rounding. Flat
  // keeps height out of the distance.
  EXPECT_LE(Vector3::Distance(Flat(pet.transform()->position()), Flat(Position())), 1.5f + 1e-4f);
  EXPECT_THAT(log.Texts(engine::LogLevel::Info),
              ::testing::Contains(::testing::StartsWith("Initialized pet: FlamingCrogi at position (")));
}

TEST_F(PlayerTest, PetsStandOnAnArcBehindTheAvatar) {
  // The angle is measured from the z axis towards x. A single pet at 180 degrees gets the offset
  // (0, 0, -1.5), straight behind; the first of two, at 150, gets about (0.75, 0, -1.3).
  struct FormationCase {
    int index;
    int count;
    float degrees;
  };
  const FormationCase cases[] = {{0, 1, 180}, {0, 2, 150}, {1, 2, 210}, {0, 3, 120}, {1, 3, 150}, {2, 3, 180}};
  for (const FormationCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + " of " + std::to_string(c.count));
    const float radians = c.degrees * engine::Mathf::Deg2Rad;
    const Vector3 expected{1.5f * std::sin(radians), 0.0f, 1.5f * std::cos(radians)};
    EXPECT_LT(Vector3::Distance(player->CalculateFormationOffset(c.index, c.count), expected), 1e-4f);
  }
  // A count of zero has no arc to divide, and the answer is no offset at all.
  EXPECT_EQ(player->CalculateFormationOffset(0, 0), Vector3::Zero());
}

// Guns reload townsfolk that may have no animation controller.
TEST_F(PlayerTest, AnAnimatorWithoutAControllerDoesNothing) {
  PlayerAnimator& wrapper = *world().CreateObject("Townsperson")->AddComponent<PlayerAnimator>();
  // These four calls pass simply by returning. Only Speed has a value to compare, and without a
  // controller it answers 1, normal playback.
  wrapper.Reload();
  wrapper.Die();
  wrapper.SetAnimation(AnimationType::HoldGun);
  wrapper.ClimpingUp(true, 0.0f);
  EXPECT_EQ(wrapper.Speed(), 1.0f);
}

}  // namespace
}  // namespace player_test
