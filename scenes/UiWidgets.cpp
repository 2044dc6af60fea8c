/*
 * Builds user interface objects in layers: Stretched and Rect make an object with a rectangle,
 * Image and Label add a graphic to a Rect, and Button and Screen combine those. Each new widget
 * hangs under the parent handed in, except a canvas, which is created without one.
 */
#include "scenes/UiWidgets.h"

#include "core/ui/UIPanel.h"

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/Text.h"

UiWidgets::ScreenParts UiWidgets::Screen(engine::World& world, const std::string& name, engine::Transform& parent,
                                         const Frame& frame) {
  ScreenParts parts;
  parts.object = Stretched(world, name, parent);
  parts.object->AddComponent<engine::Image>()->color = frame.shadeColour;
  parts.panel = parts.object->AddComponent<ZorvGame::UI::UIPanel>();
  parts.panel->useBackground = false;
  parts.panel->startHidden = true;
  // This is where the window goes: the screen itself, or the safe-area child when one is named.
  // The shade stays on the outer object, so it still covers the whole parent while the window
  // keeps to the safe area.
  engine::Transform* inside = parts.object->transform();
  if (!frame.safeAreaName.empty()) {
    engine::GameObject* safe = Stretched(world, frame.safeAreaName, *inside);
    safe->AddComponent<engine::SafeAreaFitter>();
    inside = safe->transform();
  }
  parts.window = Image(world, frame.windowName, *inside, {{0.5f, 0.5f}, {}, frame.windowSize}, frame.windowColour);
  // The title hangs on the window, so titlePlace is measured from the window and not from the
  // screen.
  parts.title =
      Label(world, frame.titleName, *parts.window->transform(), frame.titlePlace, frame.title, frame.titleFontSize);
  return parts;
}

engine::GameObject* UiWidgets::Canvas(engine::World& world, const std::string& name, int sortingOrder) {
  engine::GameObject* object = world.CreateObject(name);
  object->AddComponent<engine::RectTransform>()->Stretch();
  object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  return object;
}

engine::GameObject* UiWidgets::Stretched(engine::World& world, const std::string& name, engine::Transform& parent) {
  engine::GameObject* object = world.CreateObject(name, &parent);
  object->AddComponent<engine::RectTransform>()->Stretch();
  return object;
}

engine::GameObject* UiWidgets::Rect(engine::World& world, const std::string& name, engine::Transform& parent,
                                    const Place& place) {
  engine::GameObject* object = world.CreateObject(name, &parent);
  auto* rect = object->AddComponent<engine::RectTransform>();
  // With both anchors at one point the rectangle does not stretch with its parent, and sizeDelta
  // is its full size. For anchor (0.5, 1), position (0, -20) and size (600, 80), the top edge lies
  // 20 below the parent's top and the bottom edge 100 below it.
  rect->anchorMin = rect->anchorMax = rect->pivot = place.anchor;
  rect->anchoredPosition = place.position;
  rect->sizeDelta = place.size;
  return object;
}

engine::Image* UiWidgets::Image(engine::World& world, const std::string& name, engine::Transform& parent,
                                const Place& place, engine::Color colour) {
  auto* image = Rect(world, name, parent, place)->AddComponent<engine::Image>();
  image->color = colour;
  return image;
}

engine::Text* UiWidgets::Label(engine::World& world, const std::string& name, engine::Transform& parent,
                               const Place& place, const std::string& text, int fontSize) {
  auto* label = Rect(world, name, parent, place)->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->raycastTarget = false;  // a caption never stops a finger meant for what it names
  return label;
}

engine::Button* UiWidgets::Button(engine::World& world, const std::string& name, engine::Transform& parent,
                                  const Place& place, engine::Color colour, const std::string& caption) {
  engine::Image* face = Image(world, name, parent, place, colour);
  engine::GameObject& object = *face->gameObject();
  // An empty caption leaves the button without a "Label" child, so code that looks for one must
  // allow for that.
  if (!caption.empty()) {
    // The caption's box is centred and as large as the button, with a font size of 32 whatever the
    // button's size.
    engine::Text* label = Label(world, "Label", *object.transform(), {{0.5f, 0.5f}, {}, place.size}, caption, 32);
    label->color = engine::Color::Black();
  }
  return object.AddComponent<engine::Button>();
}
