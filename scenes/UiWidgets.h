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

namespace ZorvGame::UI {
class UIPanel;
}  // namespace ZorvGame::UI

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

  // How a screen's frame looks: a shade over the game, a window in the middle and a title on it.
  struct Frame {
    std::string windowName{};
    engine::Vector2 windowSize{};
    engine::Color shadeColour{0.0f, 0.0f, 0.0f, 0.45f};
    engine::Color windowColour{0.13f, 0.17f, 0.26f, 0.96f};
    std::string titleName{};
    Place titlePlace{{0.5f, 1.0f}, {0.0f, -20.0f}, {600.0f, 80.0f}};
    std::string title{};
    int titleFontSize = 56;
    // When named, the window sits in a child of that name kept inside the screen's safe area.
    std::string safeAreaName{};
  };

  // What a screen builder hangs its own parts on.
  struct ScreenParts {
    engine::GameObject* object = nullptr;
    ZorvGame::UI::UIPanel* panel = nullptr;
    engine::Image* window = nullptr;
    engine::Text* title = nullptr;
  };

  // A screen drawn over what is under it: its full-screen shade takes every finger while it is
  // shown. The panel starts hidden and borrows no background from the screen manager.
  static ScreenParts Screen(engine::World& world, const std::string& name, engine::Transform& parent,
                            const Frame& frame);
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
