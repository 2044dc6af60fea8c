#pragma once

#include "engine/object/Behaviour.h"

namespace engine {

// The root of a group of widgets drawn together. Higher sorting orders are
// drawn, and take pointers, above lower ones. Waking a canvas starts pointer
// routing.
class Canvas : public Behaviour {
  ENGINE_BEHAVIOUR(Canvas, "Engine.Canvas")

 public:
  enum class RenderMode {
    ScreenSpace,  // over the whole screen: its widgets take pointers
    // At its transform in the town, its rectangle scaled by the transform from
    // canvas units into metres: names over heads, chat bubbles, prices over
    // pads. Only to be read, so it takes no pointer and no script finger.
    WorldSpace,
  };

  int sortingOrder = 0;
  RenderMode renderMode = RenderMode::ScreenSpace;

  void Awake() override;
  // This canvas or one it sits in is drawn in the world.
  bool IsWorldSpace() const;
};

}  // namespace engine
