#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
class World;
}  // namespace engine

class InGamePanel;
class UIManager;

// The town's screen hub and its HUD canvas, laid out as a phone game's HUD:
// the player's card and the counters at the top left, the side bar down the
// left, the clock and under it the mission box at the top, the gun at the top
// right, jump and shoot at the lower right, and the stick at the lower left.
class HudPrefab {
 public:
  static constexpr const char* kCanvasName = "HUD";
  // The HUD is laid out in pixels of a screen this high.
  static constexpr float kReferenceHeight = 1080.0f;

  static UIManager* Add(engine::World& world);

 private:
  static void AddJoyStick(engine::World& world, UIManager& hub, engine::GameObject& canvas);
  static void AddInGamePanel(engine::World& world, UIManager& hub, engine::GameObject& canvas);
  static void AddPlayerCard(engine::World& world, InGamePanel& panel, engine::Transform& parent);
  static void AddCounters(engine::World& world, InGamePanel& panel, engine::Transform& parent);
  static void AddRank(engine::World& world, InGamePanel& panel, engine::Transform& parent);
  static void AddMissionBox(engine::World& world, InGamePanel& panel, engine::Transform& parent);
  static void AddGunControls(engine::World& world, InGamePanel& panel, engine::Transform& parent);
  static void AddBottomControls(engine::World& world, InGamePanel& panel, engine::Transform& parent);
  static void AddBursts(engine::World& world, UIManager& hub);
  static engine::ParticleSystem* AddBurst(engine::World& world, const std::string& name, engine::Transform& parent);
};
