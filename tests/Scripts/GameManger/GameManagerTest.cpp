#include "Scripts/GameManger/GameManager.h"

#include <memory>
#include <string>

#include "engine/loop/Application.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/store/MemorySettingsStore.h"
#include "support/EngineFixture.h"

namespace {

// A game manager on a store of its own, woken with the names it is given.
class GameManagerTest : public enginetest::EngineTest {
 protected:
  GameManagerTest() : random(std::make_shared<engine::ScriptedRandom>()) {
    engine::SettingsStore::SetCurrent(&store);
    engine::Random::SetSource(random);
  }
  ~GameManagerTest() override {
    engine::Random::SetSource(nullptr);
    engine::SettingsStore::SetCurrent(nullptr);
  }

  GameManager* Wake(std::vector<std::string> botNames = {}) {
    names.nameAiCollections.clear();
    for (auto& name : botNames) names.nameAiCollections.push_back({name});
    engine::World::Batch batch(world());
    auto* manager = world().CreateObject("GameManager")->AddComponent<GameManager>();
    manager->rawNameAI = &names;
    return manager;
  }

  engine::MemorySettingsStore store;
  std::shared_ptr<engine::ScriptedRandom> random;
  NameAiCollectionData names;
};

TEST_F(GameManagerTest, WakingLoadsTheProfileAndAsksForSixtyFrames) {
  store.SetInt("Gold", 321);
  GameManager* manager = Wake();
  EXPECT_EQ(GameManager::Instance(), manager);
  ASSERT_TRUE(manager->PlayerProfile);
  EXPECT_EQ(manager->PlayerProfile->Gold, 321);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

TEST_F(GameManagerTest, LosingFocusSavesAndQuittingSavesAgain) {
  GameManager* manager = Wake();
  manager->PlayerProfile->Gold = 50;
  engine.SetFocused(false);
  Frame();
  EXPECT_EQ(store.GetInt("Gold"), 50);
  const int flushes = store.FlushCount();

  engine.SetFocused(true);
  Frame();
  EXPECT_EQ(store.FlushCount(), flushes);

  manager->PlayerProfile->Gold = 70;
  engine.Shutdown();
  EXPECT_EQ(store.GetInt("Gold"), 70);
  EXPECT_EQ(store.FlushCount(), flushes + 1);
}

TEST_F(GameManagerTest, BotNamesComeFromTheListOrAreNumbers) {
  random->QueueInts({1});
  EXPECT_EQ(Wake({"Ava", "Liam", "Mia"})->GetRandomBotName(), "Liam");

  GameManager* nameless = GameManager::Instance();
  nameless->rawNameAI = nullptr;
  random->QueueInts({20000, -5});
  EXPECT_EQ(nameless->GetRandomBotName(), "9998");
  EXPECT_EQ(nameless->GetRandomBotName(), "1000");
  names.nameAiCollections.clear();
  nameless->rawNameAI = &names;
  const int drawn = std::stoi(nameless->GetRandomBotName());
  EXPECT_GE(drawn, 1000);
  EXPECT_LE(drawn, 9998);
}

}  // namespace
