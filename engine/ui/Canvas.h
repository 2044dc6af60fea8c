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
  // With a height, the offsets, sizes and font sizes of the widgets in a
  // screen-space canvas are in pixels of a screen that high, scaled to the real
  // screen, so one layout fits every phone. Zero: real pixels.
  float referenceHeight = 0.0f;

  void Awake() override;
  // This canvas or one it sits in is drawn in the world.
  bool IsWorldSpace() const;
  // How many screen pixels one layout pixel of the widget at t takes: set by
  // the outermost canvas above it.
  static float ScaleAt(const Transform& t);
};

}  // namespace engine
