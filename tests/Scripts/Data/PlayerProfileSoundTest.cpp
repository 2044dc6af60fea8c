/*
 * Checks that gaining gold or gems plays the money clip once per gain, while zero or negative
 * changes stay silent. The fixture builds a SoundManager whose audio source records its requests,
 * and the test compares that record after calling the profile.
 */
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/GameManger/SoundManager.h"
#include "engine/store/MemorySettingsStore.h"
#include "support/EngineFixture.h"

namespace {

// A sound manager with its effects source and the money clip, as the town sets it up.
class PlayerProfileSoundTest : public enginetest::EngineTest {
 protected:
  PlayerProfileSoundTest() {
    engine::SettingsStore::SetCurrent(&store);
    engine::World::Batch batch(world());
    engine::GameObject* object = world().CreateObject("SoundManager");
    effects = object->AddComponent<engine::AudioSource>();
    auto* sound = object->AddComponent<SoundManager>();
    sound->music_source = effects;
    sound->musicClips[MusicSoundType::money] = &money;
  }
  // The store is a member of this fixture, so the global pointer to it is cleared before it is
  // destroyed.
  ~PlayerProfileSoundTest() override { engine::SettingsStore::SetCurrent(nullptr); }

  // Joins each recorded call and its clip name into one string, such as "PlayOneShot Money", so
  // that a whole sequence compares at once.
  std::vector<std::string> Requests() const {
    std::vector<std::string> seen;
    for (const auto& request : effects->requests()) seen.push_back(request.what + " " + request.clip);
    return seen;
  }

  engine::MemorySettingsStore store;
  engine::AudioClip money{"Money", 0.5f};
  engine::AudioSource* effects = nullptr;
};

TEST_F(PlayerProfileSoundTest, EachGainOfGoldOrGemsPlaysTheMoneySound) {
  PlayerProfile profile;
  profile.ChangeGold(0);
  profile.ChangeGold(-5);
  profile.ChangeGem(0);
  EXPECT_TRUE(Requests().empty());
  profile.ChangeGold(10);
  profile.ChangeGem(1);
  EXPECT_EQ(Requests(), (std::vector<std::string>{"PlayOneShot Money", "PlayOneShot Money"}));
  // Other warnings may appear, since no particle controller is set up here; only one that mentions
  // money would mean the sound was skipped.
  for (const std::string& warning : log.Texts(engine::LogLevel::Warning))
    EXPECT_EQ(warning.find("money"), std::string::npos) << warning;
}

}  // namespace
