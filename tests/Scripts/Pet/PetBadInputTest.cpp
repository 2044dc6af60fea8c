#include <string>

#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Pet/Pet.h"
#include "tests/Scripts/Pet/PetTown.h"

namespace pet_test {
namespace {

using engine::Vector3;

class PetBadInputTest : public PetTown {
 protected:
  // Walks and stands twice: every state of the pets is entered, stepped and left.
  void WalkAndStandTwice() {
    for (int round = 0; round < 2; ++round) {
      player->isMoving = true;
      Frames(60);
      player->isMoving = false;
      Frames(120);
    }
  }
  int Warnings() const { return log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error); }
};

TEST_F(PetBadInputTest, APetOffTheNavigationMeshStaysWhereItIsWithOneWarning) {
  Pet* pet = Bring(PetType::CelestialDragon, {100, 0, 100});  // beyond the ground
  const Vector3 at = pet->transform()->position();
  log.Clear();
  WalkAndStandTwice();
  EXPECT_LT(Vector3::Distance(pet->transform()->position(), at), 1e-4f);
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            std::vector<std::string>{"Pet CelestialDragon: off the navigation mesh; it stays where it is"});
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(PetBadInputTest, APetTemplateMissingSpawnsNoPetAndSaysSoOnce) {
  pool.pets[static_cast<std::size_t>(EnumTraits<PetType>::ToNumber(PetType::NightWindDear))] = nullptr;
  PlayerProfile& profile = *GameManager::Instance()->PlayerProfile;
  profile.SetUnlockPet(PetType::NightWindDear);
  profile.PetType = PetType::NightWindDear;
  player->SetInfo();
  EXPECT_TRUE(player->GetActivePets().empty());
  EXPECT_EQ(log.Texts(engine::LogLevel::Error),
            std::vector<std::string>{"Invalid pet type or prefab not set: NightWindDear"});
  WalkAndStandTwice();
  EXPECT_EQ(Warnings(), 1);
}

// A pet made without its agent, trail or sounds only stands: nothing to say each frame.
TEST_F(PetBadInputTest, APetWithoutItsPartsStandsQuietly) {
  Pet* pet = Bring(PetType::FlamingCrogi, {1, 0, 1});
  pet->navAgent = nullptr;
  pet->bubleTrail = nullptr;
  pet->audioSource = nullptr;
  const Vector3 at = pet->transform()->position();
  log.Clear();
  WalkAndStandTwice();
  Frames(400);  // past a sound's time
  EXPECT_LT(Vector3::Distance(pet->transform()->position(), at), 1e-4f);
  EXPECT_EQ(Warnings(), 0);
}

// The avatar gone mid-walk: its pet comes to rest at the last place it was sent to.
TEST_F(PetBadInputTest, APetWhoseAvatarIsGoneComesToRest) {
  Pet* pet = Bring(PetType::CelestialDragon, {6, 0, 6});
  player->isMoving = true;
  Frames(30);
  ASSERT_EQ(pet->GetAiState(), AiState::Move);
  engine::Destroy(player->gameObject());
  Frames(600);
  const Vector3 at = pet->transform()->position();
  Frames(60);
  EXPECT_LT(Vector3::Distance(pet->transform()->position(), at), 1e-4f);
  EXPECT_EQ(Warnings(), 0);
}

}  // namespace
}  // namespace pet_test
