#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Data/DateTimeText.h"
#include "Scripts/Data/NameAiCollectionData.h"
#include "Scripts/Data/PlayerPrefParamater.h"
#include "Scripts/Data/PlayerPrefsExtension.h"
#include "Scripts/GameManger/GameManager.h"
#include "core/Runtime/Utils/TimeUtils.h"
#include "engine/random/Random.h"
#include "engine/store/MemorySettingsStore.h"
#include "screens/leaderboard/LeaderBoardManager.h"
#include "support/EngineFixture.h"
#include "tests/core/Runtime/Utils/FixedLocalClock.h"

// A game manager with a profile holding the cups a test stores, a few bot
// names, a fresh store and a local clock the test sets.
class LeaderboardFixture : public enginetest::EngineTest {
 protected:
  using Instant = DateTimeText::Instant;
  using P = PlayerPrefParamater;

  LeaderboardFixture() : localClock(std::make_shared<FixedLocalClock>(LocalTime(kMorning))) {
    engine::SettingsStore::SetCurrent(&store);
    ZorvGame::Core::Runtime::Utils::TimeUtils::SetClock(localClock);
    engine::Random::Seed(7);
  }
  ~LeaderboardFixture() override {
    ZorvGame::Core::Runtime::Utils::TimeUtils::SetClock(nullptr);
    engine::SettingsStore::SetCurrent(nullptr);
  }

  // The game manager, its profile loaded with these cups.
  GameManager* StartGame(int cups) {
    store.SetInt(P::CUP, cups);
    engine::World::Batch batch(world());
    auto* game = world().CreateObject("GameManager")->AddComponent<GameManager>();
    game->rawNameAI = &names;
    game->FlagDataCollection = &flags;
    return game;
  }
  // A manager waking now, as at a start of the game.
  LeaderBoardManager* Wake() {
    engine::World::Batch batch(world());
    return world().CreateObject("LeaderBoardManager")->AddComponent<LeaderBoardManager>();
  }
  PlayerProfile& Profile() { return *GameManager::Instance()->PlayerProfile; }

  // The device's local time of instant, as the framework's clock gives it.
  static ZorvGame::Core::Runtime::Utils::DateTime LocalTime(Instant instant) {
    const auto local = instant + DateTimeText::LocalOffset(instant);
    return ZorvGame::Core::Runtime::Utils::DateTime{local.time_since_epoch()};
  }
  void SetNow(Instant instant) { localClock->Set(LocalTime(instant)); }

  // Rows as the store holds them.
  void StoreRow(int index, const std::string& name, int cups, int rank, bool isPlayer) {
    store.SetString(P::LeaderboardRow(index, "Name"), name);
    store.SetInt(P::LeaderboardRow(index, "Cups"), cups);
    store.SetInt(P::LeaderboardRow(index, "Rank"), rank);
    store.SetInt(P::LeaderboardRow(index, "IsPlayer"), isPlayer ? 1 : 0);
  }
  std::vector<int> StoredCups() const {
    std::vector<int> cups;
    for (int i = 0; i < store.GetInt(P::LeaderboardCount, 0); ++i)
      cups.push_back(store.GetInt(P::LeaderboardRow(i, "Cups")));
    return cups;
  }

  // 2026-03-01 09:00:00 UTC, away from any change of a clock.
  static constexpr Instant kMorning{std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours{9}};

  engine::MemorySettingsStore store;
  std::shared_ptr<FixedLocalClock> localClock;
  engine::Sprite france{nullptr, {0, 0, 3, 2}, {0.5f, 0.5f}};
  engine::Sprite peru{nullptr, {0, 0, 3, 2}, {0.5f, 0.5f}};
  FlagDataCollection flags = [this] {
    FlagDataCollection collection;
    collection.FlagDictionary = {{"France", &france}, {"Peru", &peru}};
    return collection;
  }();
  NameAiCollectionData names{NameAiCollectionData::FromNames({"Ava", "Liam", "Mia", "Noah"})};
};
