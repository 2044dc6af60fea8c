/*
 * Covers the game manager from waking to shutdown: loading and saving the profile, picking names
 * and flags for bots, and turning ad revenue events into attribution records. The fixture puts its
 * own settings store and scripted generator in the global slots, and Wake creates the manager.
 * Anything the manager should load has to be in the store before Wake, and rolls have to be queued
 * before the call that draws them.
 */
#include "Scripts/GameManger/GameManager.h"

#include <memory>
#include <string>

#include "core/Runtime/EventManager/EventManager.h"
#include "engine/loop/Application.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/services/Attribution.h"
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
    // The global slots are cleared in the destructor body, before the members are destroyed, so
    // the store slot is not left pointing at a dead object.
    engine::Random::SetSource(nullptr);
    engine::SettingsStore::SetCurrent(nullptr);
  }

  GameManager* Wake(std::vector<std::string> botNames = {}) {
    names.nameAiCollections.clear();
    for (auto& name : botNames) names.nameAiCollections.push_back({name});
    // The batch stays open until the function returns, so the name list is attached before it
    // closes and the manager wakes with it in place.
    engine::World::Batch batch(world());
    auto* manager = world().CreateObject("GameManager")->AddComponent<GameManager>();
    // The manager keeps the address of the fixture's collection, so later edits to names are seen
    // by it too.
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
  // Regaining focus must leave this count alone, and shutting down must raise it by exactly one.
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
  // Without a list the name is a number from 1000 to 9998. The rolls lie outside that range on
  // purpose: 20000 ends at the top and -5 at the bottom.
  random->QueueInts({20000, -5});
  EXPECT_EQ(nameless->GetRandomBotName(), "9998");
  EXPECT_EQ(nameless->GetRandomBotName(), "1000");
  names.nameAiCollections.clear();
  nameless->rawNameAI = &names;
  // An empty list falls back to numbers just like a null one. No roll is queued for this draw, so
  // just the range is checked.
  const int drawn = std::stoi(nameless->GetRandomBotName());
  EXPECT_GE(drawn, 1000);
  EXPECT_LE(drawn, 9998);
}

TEST_F(GameManagerTest, BotFlagsComeFromTheFlagCollection) {
  GameManager* manager = Wake();
  engine::Texture2D image(4, 4);
  // The two sprites have the same content, so they can be told apart by address alone.
  engine::Sprite andorra(&image, engine::Rect(0, 0, 4, 4), {0.5f, 0.5f});
  engine::Sprite chad(&image, engine::Rect(0, 0, 4, 4), {0.5f, 0.5f});
  FlagDataCollection flags;
  flags.FlagDictionary = {{"Andorra", &andorra}, {"Chad", &chad}};
  manager->FlagDataCollection = &flags;

  random->QueueInts({1});
  EXPECT_EQ(manager->GetRandomBotFlag(), std::make_pair(std::string("Chad"), &chad));
  EXPECT_EQ(manager->GetFlagSpriteById("Andorra"), &andorra);
  EXPECT_EQ(manager->GetFlagSpriteById("Atlantis"), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No flag sprite found for ID: Atlantis"));

  flags.FlagDictionary.clear();
  // With nothing to choose from, the result is an empty name and a null sprite, plus a warning.
  EXPECT_EQ(manager->GetRandomBotFlag(), std::make_pair(std::string(), static_cast<engine::Sprite*>(nullptr)));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "FlagDictionary is empty!"));

  manager->FlagDataCollection = nullptr;
  // The log is cleared so that the exact list below holds the warnings of the null collection
  // alone; they read the same as for an empty one.
  log.Clear();
  EXPECT_EQ(manager->GetRandomBotFlag().second, nullptr);
  EXPECT_EQ(manager->GetFlagSpriteById("Chad"), nullptr);
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{"FlagDictionary is empty!", "No flag sprite found for ID: Chad"}));
}

Kelt::Ads::AdsRevPaidEvent Revenue(Kelt::Ads::AdsType type, double revenue, std::string unit) {
  Kelt::Ads::AdsRevPaidEvent e;
  // The unit is copied into the ad info before it is moved into adUnitId. In the reverse order the
  // info would receive a moved-from string.
  e.info = engine::AdInfo{unit, "REWARDED", "Unity", "creative-1", "shop", revenue};
  e.adsType = type;
  e.adUnitId = std::move(unit);
  return e;
}

TEST_F(GameManagerTest, EachRevenueEventSendsOneAttributionRecordInTheFieldOrder) {
  Wake();
  auto& bus = ZorvGame::Core::Runtime::EventManager::EventManager::Instance();
  // The records are read without a frame in between, so the manager must handle the event during
  // Raise itself.
  bus.Raise(Revenue(Kelt::Ads::AdsType::Rewarded, 0.0125, "rewarded-unit"));
  bus.Raise(Revenue(Kelt::Ads::AdsType::MREC, 0.0, "mrec-unit"));

  const auto& records = engine::Attribution::Current().records();
  ASSERT_EQ(records.size(), 2u);
  // The placement comes from the event's ad type and not from the info's "shop", and the network
  // is AppLovin although the info says Unity.
  EXPECT_EQ(engine::Attribution::ToJson(records[0]).dump(),
            R"({"source":"AppLovin","currency":"USD","revenue":0.0125,"ad_unit":"rewarded-unit",)"
            R"("network":"AppLovin","placement":"Rewarded"})");
  EXPECT_EQ(records[1].placementId, "MREC");
  // Zero revenue is still reported; an impression is skipped for missing ad info, not for a low
  // amount.
  EXPECT_EQ(records[1].revenue, 0.0);
}

// The mediation service may send no record of the impression: nothing truthful can be reported.
TEST_F(GameManagerTest, ARevenueEventWithoutAdInfoIsWarnedAndNotReported) {
  Wake();
  Kelt::Ads::AdsRevPaidEvent e = Revenue(Kelt::Ads::AdsType::Interstitial, 0.5, "inter-unit");
  // The type and unit id remain set, which shows that they are not enough for a report.
  e.info.reset();
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().Raise(e);
  EXPECT_TRUE(engine::Attribution::Current().records().empty());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Ad revenue event without ad info; nothing reported"));
}

}  // namespace
