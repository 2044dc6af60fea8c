#pragma once

#include <string_view>

namespace engine {

class GameObject;
class RectTransform;
class World;

// Questions about what the player can see on screen.
class UiQuery {
 public:
  // Active, under an enabled canvas, not faded out by a canvas group and not
  // inside a hidden screen panel.
  static bool IsShown(const GameObject& object);
  // The first widget (in creation order) named name that is shown on a screen
  // canvas, or none: a label drawn in the world is not a widget a finger reaches.
  static RectTransform* FindShownWidget(const World& world, std::string_view name);
};

}  // namespace engine
