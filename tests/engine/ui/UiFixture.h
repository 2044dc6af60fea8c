#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/math/Rect.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerSystem.h"
#include "engine/ui/RectTransform.h"
#include "support/ManualEngineTest.h"
#include "support/ScreenWidgets.h"

namespace engine {

// An engine on the manual clock with helpers that build canvases and widgets
// placed by their screen rectangles.
class UiFixture : public ManualEngineTest {
 protected:
  void Frame(double seconds = 0.25) { StepFor(seconds); }

  GameObject* MakeCanvas(const std::string& name, int sortingOrder) {
    return enginetest::MakeCanvas(world(), name, sortingOrder);
  }

  // A canvas drawn in the town, as labels over heads are.
  GameObject* MakeWorldCanvas(const std::string& name, int sortingOrder) {
    GameObject* object = MakeCanvas(name, sortingOrder);
    object->GetComponent<Canvas>()->renderMode = Canvas::RenderMode::WorldSpace;
    return object;
  }

  // A widget with an image at rect, relative to the lower-left of its parent.
  GameObject* MakeWidget(const std::string& name, GameObject* parent, Rect rect) {
    return enginetest::MakeWidget(world(), name, parent, rect);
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
