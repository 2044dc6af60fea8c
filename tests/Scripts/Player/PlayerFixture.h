#pragma once

#include <memory>
#include <string>

#include "Scripts/Data/Content/TownLayout.h"
#include "Scripts/Data/PlayerDataConfig.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Player/Player.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/PointerEventData.h"
#include "scenes/HudPrefab.h"
#include "scenes/PlayerPrefab.h"
#include "support/EngineFixture.h"

namespace player_test {

// The town's layers, as the layout names them.
constexpr int kGround = 8;
constexpr int kBuilding = 9;
constexpr int kLadder = 10;
constexpr int kStair = 11;
constexpr int kPlayer = 12;

// The avatar template on a flat ground at the origin, facing +z, with the HUD
// and a game manager holding the tuning; no camera, so the stick's axes are
// the town's. Set up as the town does, after its first frame.
class PlayerFixture : public enginetest::EngineTest {
 public:
  using EngineTest::Frame;

 protected:
  PlayerFixture() {
    engine::SettingsStore::SetCurrent(&store);
    layout.layers = {
        {kGround, "Ground"}, {kBuilding, "Building"}, {kLadder, "Ladder"}, {kStair, "Stair"}, {kPlayer, "Player"}};
    layout.playerSpawn = "Spawn";
    layout.markers.push_back({"Spawn", {}, {}, 0.0f, ""});
    tuning->playerConfig = {
        JumpState::Single, StateMove::Move, engine::Vector3::One(), 4.0f, 1.5f, 6.5f, 2.5f, 0.35f, 0.08f};
    {
      engine::World::Batch batch(world());
      Solid("Ground", kGround, {0, -0.5f, 0}, {40, 1, 40});
      world().CreateObject("GameManager")->AddComponent<GameManager>()->PlayerDataConfig = tuning;
      HudPrefab::Add(world());
      player = PlayerPrefab::Add(world(), engine.resources(), layout);
    }
    Frame();
    player->SetInfo();
    Frames(10);  // settled on the ground
  }
  ~PlayerFixture() override { engine::SettingsStore::SetCurrent(nullptr); }

  engine::GameObject* Solid(const std::string& name, int layer, engine::Vector3 at, engine::Vector3 size) {
    engine::GameObject* object = world().CreateObject(name);
    object->transform()->SetPosition(at);
    object->SetLayer(layer);
    object->AddComponent<engine::BoxCollider>()->SetSize(size);
    return object;
  }

  // Holds the HUD's stick at direction, each axis -1 to 1, as a finger would.
  void Push(engine::Vector2 direction) {
    engine::Joystick* stick = UIManager::Instance()->JoyStick.Get();
    engine::PointerEventData finger;
    finger.position = stick->ScreenPointFor(direction);
    stick->OnPointerDown(finger);
  }
  void Release() { UIManager::Instance()->JoyStick->Release(); }

  engine::Vector3 Position() const { return player->transform()->position(); }
  engine::Rigidbody& Body() const { return *player->rb; }

 public:
  PlayerMove& Move() const { return *player->playerMove; }
  PlayerConfig& Config() const { return tuning->playerConfig; }

 protected:
  static engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

  engine::MemorySettingsStore store;
  TownLayout layout;
  std::shared_ptr<PlayerDataConfig> tuning = std::make_shared<PlayerDataConfig>();

 public:
  Player* player = nullptr;
};

}  // namespace player_test
