#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

class RatingPanel;
class UIManager;

// The rating prompt over the HUD ("RatingPanel"): five star buttons "RateStar1"
// to "RateStar5", each with its mark "RateStarMark1"..., and "RatingClose".
class RatingPrefab {
 public:
  static constexpr const char* kPanelName = "RatingPanel";
  static constexpr const char* kStarButtonPrefix = "RateStar";
  static constexpr const char* kCloseButtonName = "RatingClose";

  static RatingPanel* Add(engine::World& world, UIManager& hub, engine::GameObject& canvas);
};
