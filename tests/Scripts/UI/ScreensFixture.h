#pragma once

#include <string>
#include <vector>

#include "Scripts/Data/VibrationData.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/SoundManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/store/MemorySettingsStore.h"
#include "scenes/HudPrefab.h"
#include "support/EngineFixture.h"

namespace screenstest {

// The town's HUD and its screens as the builders make them, over a game
// manager (its profile on an in-memory store, with haptics) and a sound
// manager with both mixer channels. What the store holds before Start is
// what the town starts from.
class ScreensFixture : public enginetest::EngineTest {
 protected:
  ScreensFixture() { engine::SettingsStore::SetCurrent(&store); }
  ~ScreensFixture() override { engine::SettingsStore::SetCurrent(nullptr); }

  void Start() {
    mixer.Expose("BGVolume");
    mixer.Expose("MusicVolume");
    {
      engine::World::Batch batch(world());
      game = world().CreateObject("GameManager")->AddComponent<GameManager>();
      game->VibrationData = &vibration;
      sound = world().CreateObject("SoundManager")->AddComponent<SoundManager>();
      sound->mixer = &mixer;
    }
    log.Clear();  // a game manager without tables says so; the tests read only what follows
    {
      engine::World::Batch batch(world());
      hub = HudPrefab::Add(world());
    }
    Frame();
  }

  float Decibels(const std::string& channel) const {
    float db = 1.0f;
    mixer.GetFloat(channel, db);
    return db;
  }
  PlayerProfile& Profile() { return *game->PlayerProfile; }

  engine::MemorySettingsStore store;
  engine::AudioMixer mixer;
  VibrationData vibration;
  GameManager* game = nullptr;
  SoundManager* sound = nullptr;
  UIManager* hub = nullptr;
};

}  // namespace screenstest
