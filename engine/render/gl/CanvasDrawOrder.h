#pragma once

#include <vector>

namespace engine {

class Canvas;
class Graphic;
class World;

// The graphics the player sees, in the order they are drawn: canvases by
// sorting order (ties in creation order), and within a canvas each object
// before its children, siblings in order. A canvas inside another is drawn
// by its own sorting order. Canvases in the world are drawn apart, each
// where it stands.
class CanvasDrawOrder {
 public:
  // The graphics of the canvases over the screen.
  static std::vector<const Graphic*> Of(const World& world);
  // The outermost shown canvases placed in the world, in creation order.
  static std::vector<const Canvas*> InWorld(const World& world);
  // The shown graphics of one canvas, not those of canvases inside it.
  static std::vector<const Graphic*> Under(const Canvas& canvas);
};

}  // namespace engine
