#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "Scripts/Data/DateTimeText.h"
#include "Scripts/Data/SpriteCollection.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "core/Runtime/Utils/TimeUtils.h"
#include "engine/render/RenderSettings.h"
#include "engine/store/MemorySettingsStore.h"
#include "scenes/ClockPanelPrefab.h"
#include "scenes/UiWidgets.h"
#include "support/EngineFixture.h"
#include "tests/Scripts/Data/ShippedCatalogue.h"
#include "tests/core/Runtime/Utils/FixedLocalClock.h"
#include "town/clock/TimerPanel.h"

// The HUD's clock panel as the town builds it, on a fresh store, with the
// shipped icons and a local clock the test sets.
class ClockFixture : public enginetest::EngineTest {
 protected:
  using Instant = DateTimeText::Instant;

  ClockFixture() : localClock(std::make_shared<FixedLocalClock>(LocalTime(kMorning))) {
    engine::SettingsStore::SetCurrent(&store);
    ZorvGame::Core::Runtime::Utils::TimeUtils::SetClock(localClock);
    {
      engine::World::Batch batch(world());
      sprites = SpriteCollection::FromJson(ShippedCatalogue("sprites.json"));
      world().CreateObject("GameManager")->AddComponent<GameManager>()->spriteCollection = sprites.get();
      canvas = UiWidgets::Canvas(world(), "HUD", 0);
      hub = world().CreateObject("UIManager")->AddComponent<UIManager>();
      hub->isUseBackground = false;
    }
    log.Clear();  // a game manager without its tables says so as it wakes
  }
  ~ClockFixture() override {
    engine::RenderSettings::SetSkybox(nullptr);
    ZorvGame::Core::Runtime::Utils::TimeUtils::SetClock(nullptr);
    engine::SettingsStore::SetCurrent(nullptr);
  }

  // A new panel, started by one short frame.
  TimerPanel* StartPanel() {
    TimerPanel* panel = nullptr;
    {
      engine::World::Batch batch(world());
      panel = ClockPanelPrefab::Add(world(), *hub, *canvas);
    }
    Frame(kShortFrame);
    return panel;
  }
  // The device's local time of instant, as the framework's clock gives it.
  static ZorvGame::Core::Runtime::Utils::DateTime LocalTime(Instant instant) {
    const auto local = instant + DateTimeText::LocalOffset(instant);
    return ZorvGame::Core::Runtime::Utils::DateTime{local.time_since_epoch()};
  }
  void SetNow(Instant instant) { localClock->Set(LocalTime(instant)); }

  // 2026-03-01 09:00:00 UTC, away from any change of a clock.
  static constexpr Instant kMorning{std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours{9}};
  // Short enough to add no whole game minute.
  static constexpr double kShortFrame = 0.001;

  engine::MemorySettingsStore store;
  std::shared_ptr<FixedLocalClock> localClock;
  std::unique_ptr<SpriteCollection> sprites;
  engine::GameObject* canvas = nullptr;
  UIManager* hub = nullptr;
};
