#pragma once

namespace engine {
class World;
}  // namespace engine

class NetworkErrorPanel;
class UIManager;

// The no-internet screen ("NetworkError", a tap anywhere on it closes it) on a
// canvas of its own, drawn over the HUD and every screen on it.
class NetworkErrorPrefab {
 public:
  static constexpr const char* kCanvasName = "NetworkErrorCanvas";
  static constexpr const char* kPanelName = "NetworkError";
  static constexpr int kSortingOrder = 100;

  static NetworkErrorPanel* Add(engine::World& world, UIManager& hub, float referenceHeight);
};
