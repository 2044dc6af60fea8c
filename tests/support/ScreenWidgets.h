#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace enginetest {

// A screen-space canvas stretched over the screen.
inline engine::GameObject* MakeCanvas(engine::World& world, const std::string& name, int sortingOrder = 0) {
  engine::GameObject* object = world.CreateObject(name);
  object->AddComponent<engine::RectTransform>()->Stretch();
  object->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  return object;
}

// A widget with an image at rect, relative to the lower-left of its parent.
inline engine::GameObject* MakeWidget(engine::World& world, const std::string& name, engine::GameObject* parent,
                                      engine::Rect rect) {
  engine::GameObject* object = world.CreateObject(name, parent->transform());
  auto* rt = object->AddComponent<engine::RectTransform>();
  rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
  rt->anchoredPosition = {rect.x, rect.y};
  rt->sizeDelta = {rect.width, rect.height};
  object->AddComponent<engine::Image>();
  return object;
}

}  // namespace enginetest
