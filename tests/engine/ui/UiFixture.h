#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/math/Rect.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerSystem.h"
#include "engine/ui/RectTransform.h"
#include "support/ManualEngineTest.h"

namespace engine {

// An engine on the manual clock with helpers that build canvases and widgets
// placed by their screen rectangles.
class UiFixture : public ManualEngineTest {
 protected:
  void Frame(double seconds = 0.25) { StepFor(seconds); }

  GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
    GameObject* object = world().CreateObject(name);
    object->AddComponent<RectTransform>()->Stretch();
    object->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return object;
  }

  // A canvas drawn in the town, as labels over heads are.
  GameObject* MakeWorldCanvas(const std::string& name, int sortingOrder) {
    GameObject* object = MakeCanvas(name, sortingOrder);
    object->GetComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    return object;
  }

  // A widget with an image at rect, relative to the lower-left of its parent.
  GameObject* MakeWidget(const std::string& name, GameObject* parent, Rect rect) {
    GameObject* object = world().CreateObject(name, parent->transform());
    auto* rt = object->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = {rect.x, rect.y};
    rt->sizeDelta = {rect.width, rect.height};
    object->AddComponent<Image>();
    return object;
  }

  // A widget with a button whose clicks are counted in clicks.
  Button* MakeButton(const std::string& name, GameObject* parent, Rect rect, int& clicks) {
    auto* button = MakeWidget(name, parent, rect)->AddComponent<Button>();
    button->onClick.AddListener([&clicks] { ++clicks; });
    return button;
  }

  void Tap(Vector2 at, int pointer = 0) {
    pointers().Press(pointer, at);
    pointers().Release(pointer, at);
  }

  PointerSystem& pointers() { return engine.System<PointerSystem>(); }
};

}  // namespace engine
