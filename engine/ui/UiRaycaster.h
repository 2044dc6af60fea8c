#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;
class Graphic;
class World;

// Finds what a pointer at a screen position touches: the enabled raycast-
// target graphics whose rectangles hold it, on a live canvas drawn on the
// screen (not in the world), not inside a canvas group that lets pointers
// through; the canvas with the highest sorting order wins, then the graphic
// drawn last (later in the hierarchy).
class UiRaycaster {
 public:
  static std::vector<Graphic*> HitsAt(const World& world, Vector2 position);
  static GameObject* TopmostAt(const World& world, Vector2 position);
};

}  // namespace engine
