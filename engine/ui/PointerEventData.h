#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class GameObject;

// One pointer (a finger or the mouse) as handlers see it, in screen pixels.
struct PointerEventData {
  int pointerId = 0;
  Vector2 position;
  Vector2 delta;          // since the pointer's last event
  Vector2 pressPosition;
  GameObject* hovered = nullptr;  // the topmost widget under the pointer, or none
  bool dragging = false;
};

}  // namespace engine
