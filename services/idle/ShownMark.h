#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

// Shows or hides an optional mark of a screen; an unset one is left out.
class ShownMark {
 public:
  static void Set(const engine::Handle<engine::GameObject>& mark, bool shown) {
    if (engine::GameObject* object = mark.Get()) object->SetActive(shown);
  }
};
