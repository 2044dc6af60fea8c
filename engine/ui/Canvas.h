#pragma once

#include "engine/object/Behaviour.h"

namespace engine {

// The root of a group of widgets drawn together. Higher sorting orders are
// drawn, and take pointers, above lower ones. Waking a canvas starts pointer
// routing.
class Canvas : public Behaviour {
  ENGINE_BEHAVIOUR(Canvas, "Engine.Canvas")

 public:
  int sortingOrder = 0;

  void Awake() override;
};

}  // namespace engine
