#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

class UIManager;

// The town's screen hub and its HUD canvas: the movement stick at the lower
// left and the HUD panel over the whole screen.
class HudPrefab {
 public:
  static constexpr const char* kCanvasName = "HUD";
  // The HUD is laid out in pixels of a screen this high.
  static constexpr float kReferenceHeight = 1080.0f;

  static UIManager* Add(engine::World& world);

 private:
  static void AddJoyStick(engine::World& world, UIManager& hub, engine::GameObject& canvas);
  static void AddInGamePanel(engine::World& world, UIManager& hub, engine::GameObject& canvas);
};
