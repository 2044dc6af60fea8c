#include "Scripts/Pet/Pet.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Pet/PetBehavior.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "tests/Scripts/Pet/PetTown.h"

namespace pet_test {
namespace {

using engine::Vector3;

struct FormationCase {
  const char* name;
  float heading;  // degrees the avatar is turned from +z
  int pets;
};

class PetFormationTest : public PetTown, public ::testing::WithParamInterface<FormationCase> {};

// Pets of a walking avatar run to their places on the arc behind it, trailing bubbles on the way.
TEST_P(PetFormationTest, PetsOfAWalkingAvatarTakeTheirPlacesBehindIt) {
  const FormationCase& c = GetParam();
  player->transform()->SetRotation(engine::Quaternion::Euler(0.0f, c.heading, 0.0f));
  std::vector<Pet*> pets;
  for (int i = 0; i < c.pets; ++i) pets.push_back(Bring(PetType::CelestialDragon, {3.0f, 0.0f, 3.0f - i}));
  player->isMoving = true;
  Frames(20);
  for (Pet* pet : pets) EXPECT_EQ(pet->GetAiState(), AiState::Move);
  EXPECT_TRUE(pets.front()->bubleTrail->isEmitting()) << "on its way";
  Frames(600);
  const Vector3 behind = player->transform()->rotation() * Vector3{0, 0, -1.5f};
  for (int i = 0; i < c.pets; ++i) {
    SCOPED_TRACE("pet " + std::to_string(i));
    const Vector3 place = player->CalculateFormationOffset(i, c.pets);
    EXPECT_LT(FlatDistance(pets[static_cast<std::size_t>(i)]->transform()->position(), place), 0.15f);
    EXPECT_FALSE(pets[static_cast<std::size_t>(i)]->bubleTrail->isEmitting()) << "arrived";
  }
  // The last of the line stands straight behind the avatar, whichever way it faces.
  EXPECT_LT(FlatDistance(pets.back()->transform()->position(), behind), 0.15f);
}

INSTANTIATE_TEST_SUITE_P(Headings, PetFormationTest,
                         ::testing::Values(FormationCase{"OnePetFacingNorth", 0.0f, 1},
                                           FormationCase{"OnePetFacingEast", 90.0f, 1},
                                           FormationCase{"OnePetFacingSouthWest", -135.0f, 1},
                                           FormationCase{"ThreePetsFacingWest", -90.0f, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The wander points are numbered as the fixture lists them.
Vector3 WanderPoint(std::size_t index) { return kWanderPoints[index]; }

TEST_F(PetTown, APetThatNeverSawTheAvatarMoveStaysWhereItIs) {
  Pet* pet = Bring(PetType::CelestialDragon, {1, 0, 1});
  const Vector3 at = pet->transform()->position();
  Frames(180);
  EXPECT_EQ(pet->GetAiState(), AiState::Idle);
  EXPECT_LT(Vector3::Distance(pet->transform()->position(), at), 1e-4f);
}

// Next to a standing avatar a pet walks to a random wander point, waits there a second, then picks another.
TEST_F(PetTown, APetBesideAStandingAvatarWandersBetweenItsPointsWaitingASecondAtEach) {
  Pet* pet = Bring(PetType::CelestialDragon, {1, 0, 1});
  pet->minSoundInterval = pet->maxSoundInterval = 100.0f;  // no sound draws a number meanwhile
  random->QueueInts({1, 3});
  WalkOneFrame();  // to Move and straight back: Idle is entered and a first point chosen
  Frames(2);
  EXPECT_EQ(pet->GetAiState(), AiState::Idle);
  int framesToArrive = 0;
  while (pet->IsWalking() && framesToArrive < 600) {
    Frame();
    ++framesToArrive;
  }
  ASSERT_LT(FlatDistance(pet->transform()->position(), WanderPoint(1)), 0.15f) << "it reaches the point ahead";
  const Vector3 arrived = pet->transform()->position();
  Frames(54);  // 0.9 s
  EXPECT_LT(Vector3::Distance(pet->transform()->position(), arrived), 1e-3f) << "it waits";
  Frames(240);
  EXPECT_LT(FlatDistance(pet->transform()->position(), WanderPoint(3)), 0.15f) << "then walks to the next one";
}

TEST_F(PetTown, APetStopsItsTrailWhenTheAvatarStopsWalking) {
  Pet* pet = Bring(PetType::CelestialDragon, {6, 0, 6});
  player->isMoving = true;
  Frames(30);
  ASSERT_TRUE(pet->bubleTrail->isEmitting());
  player->posRandomForPetMove.clear();  // nowhere to wander: the pet stands
  player->isMoving = false;
  Frames(2);
  EXPECT_EQ(pet->GetAiState(), AiState::Idle);
  EXPECT_FALSE(pet->bubleTrail->isEmitting());
}

struct ScaleCase {
  const char* name;
  PetType type;
  float tableScale;
};

class PetScaleTest : public PetTown, public ::testing::WithParamInterface<ScaleCase> {};

// Each spawn takes the table scale, pulses between it and 0.1 less, and keeps no pulse of an earlier life.
TEST_P(PetScaleTest, APetPulsesDownFromItsTableScaleInEveryLife) {
  const ScaleCase& c = GetParam();
  for (int life = 0; life < 3; ++life) {
    SCOPED_TRACE("life " + std::to_string(life));
    Pet* pet = Bring(c.type, {1, 0, 1});
    EXPECT_EQ(pet->transform()->localScale(), Vector3::One() * c.tableScale);
    float smallest = c.tableScale;
    float largest = 0.0f;
    for (int frame = 0; frame < 50; ++frame) {  // 0.8 s: down, and part of the way back
      Frame();
      smallest = std::min(smallest, pet->transform()->localScale().x);
      largest = std::max(largest, pet->transform()->localScale().x);
    }
    EXPECT_NEAR(smallest, c.tableScale - 0.1f, 0.005f);
    EXPECT_LE(largest, c.tableScale + 1e-4f);
    player->RemovePet(pet);  // mid-pulse, back to the pool
    EXPECT_FALSE(pet->gameObject()->activeSelf());
    EXPECT_FALSE(engine::Tweens::IsTweening(pet->transform())) << "its pulse ends with it";
  }
}

INSTANTIATE_TEST_SUITE_P(Pets, PetScaleTest,
                         ::testing::Values(ScaleCase{"ADragonOfTheTable", PetType::CelestialDragon, 0.8f},
                                           ScaleCase{"APetWithoutARow", PetType::FlamingCrogi, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PetTown, ASecondSetUpReplacesThePulseInsteadOfAddingOne) {
  Pet* pet = Bring(PetType::CelestialDragon, {1, 0, 1});
  Frames(15);
  pet->SetInfo();
  EXPECT_EQ(engine::Tweens::KillTweensOf(pet->transform()), 1);
}

TEST_F(PetTown, AFourthPetSendsTheOldestBackToItsPool) {
  std::vector<Pet*> pets;
  for (PetType type :
       {PetType::CelestialDragon, PetType::FlamingCrogi, PetType::NightWindDear, PetType::UniCornPirazel})
    pets.push_back(Bring(type, {1, 0, 1}));
  ASSERT_EQ(player->GetActivePets().size(), 3u);
  EXPECT_FALSE(pets[0]->gameObject()->activeSelf());
  EXPECT_EQ(player->GetActivePets().front().Get(), pets[1]);
  EXPECT_EQ(player->GetActivePets().back().Get(), pets[3]);
}

// A sound every 5 to 6 s, a random clip of the pet's own.
TEST_F(PetTown, APetMakesARandomSoundOfItsOwnEveryFiveToSixSeconds) {
  random->QueueValues({0.5f});
  random->QueueInts({1});
  Pet* pet = Bring(PetType::CelestialDragon, {1, 0, 1});
  Frames(324);  // 5.4 s
  EXPECT_TRUE(pet->audioSource->requests().empty());
  Frames(12);
  ASSERT_EQ(pet->audioSource->requests().size(), 1u);
  EXPECT_EQ(pet->audioSource->requests()[0].what, "PlayOneShot");
  EXPECT_EQ(pet->audioSource->requests()[0].clip, pet->petSounds[1]->Name());
}

}  // namespace
}  // namespace pet_test
