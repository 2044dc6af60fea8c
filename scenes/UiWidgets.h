#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
class World;
}  // namespace engine

// How scene builders lay out the user interface: named objects with a
// rectangle placed from an anchor of their parent. The anchor (fractions of
// the parent, (0, 0) the lower left) is also the rectangle's pivot, so a
// widget anchored to a corner sits inside that corner at position from it.
class UiWidgets {
 public:
  struct Place {
    engine::Vector2 anchor{0.5f, 0.5f};
    engine::Vector2 position;
    engine::Vector2 size{100.0f, 100.0f};
  };

  static engine::GameObject* Canvas(engine::World& world, const std::string& name, int sortingOrder);
  // A rectangle filling its parent.
  static engine::GameObject* Stretched(engine::World& world, const std::string& name, engine::Transform& parent);
  static engine::GameObject* Rect(engine::World& world, const std::string& name, engine::Transform& parent,
                                  const Place& place);
  static engine::Image* Image(engine::World& world, const std::string& name, engine::Transform& parent,
                              const Place& place, engine::Color colour);
  static engine::Text* Label(engine::World& world, const std::string& name, engine::Transform& parent,
                             const Place& place, const std::string& text, int fontSize);
  // A coloured button with its caption as a child label "Label".
  static engine::Button* Button(engine::World& world, const std::string& name, engine::Transform& parent,
                                const Place& place, engine::Color colour, const std::string& caption);
};
