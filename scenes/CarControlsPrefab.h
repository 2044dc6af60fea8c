#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

class InGamePanel;
class TownLayout;
class UICarMove;

// The HUD's driving overlay: pedals on the right, steering on the left, the
// handbrake between; hidden until the avatar gets in. Also joins the car button.
class CarControlsPrefab {
 public:
  static constexpr const char* kName = "CarControls";

  static UICarMove* Add(engine::World& world, InGamePanel& panel, engine::GameObject& canvas);
};
