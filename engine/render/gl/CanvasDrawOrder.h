#pragma once

#include <vector>

namespace engine {

class Graphic;
class World;

// The graphics the player sees, in the order they are drawn: canvases by
// sorting order (ties in creation order), and within a canvas each object
// before its children, siblings in order. A canvas inside another is drawn
// by its own sorting order.
class CanvasDrawOrder {
 public:
  static std::vector<const Graphic*> Of(const World& world);
};

}  // namespace engine
