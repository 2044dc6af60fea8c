#pragma once

namespace engine {
class GameObject;
class Resources;
}  // namespace engine

class ScrollingArrow;

// The guide line a holder (the avatar, a car) carries to its job's target: a
// two-point ribbon a little above the ground in the shared arrows' material.
class GuideLinePrefab {
 public:
  static constexpr const char* kName = "GuideLine";
  static constexpr const char* kMaterialName = "GuideArrows";
  // Metres across.
  static constexpr float kWidth = 0.4f;

  // The line as a child of holder, whose pivot is at its feet (or wheels).
  static ScrollingArrow* Add(engine::Resources& resources, engine::GameObject& holder);
};
