#pragma once

#include <cstdint>

#include "engine/math/Rect.h"

namespace engine {

class Canvas;
class RectTransform;
class Transform;

// Where a user-interface object lies on the screen and which canvases hold it,
// worked out from its parent's in one walk up the hierarchy. A walk over many
// widgets (a raycast, a paint) opens a Pass: while one is open each rect
// transform works its placement out once and answers from it after, so a
// widget deep down costs no more than one at the top. Nothing may be laid out,
// moved, shown or hidden while a pass is open.
struct ScreenPlacement {
  // On the screen, in pixels; for an object with no rect transform the whole
  // screen, which its children are laid out in.
  Rect rect;
  // Screen pixels per layout pixel, set by the outermost canvas.
  float scale = 1.0f;
  const Canvas* nearest = nullptr;    // the canvas at or above the object
  const Canvas* outermost = nullptr;  // the canvas at or above it that no other holds
  bool inWorld = false;               // a canvas at or above it is drawn in the town

  static ScreenPlacement Of(const Transform& transform);
  // Of rect's object, laid out by rect.
  static ScreenPlacement Of(const RectTransform& rect);

  class Pass {
   public:
    Pass();
    ~Pass();
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

    // The open pass (an inner pass joins the outer one); 0 when none is open.
    static std::uint64_t Open();
  };

 private:
  static ScreenPlacement Place(const Transform& transform, const RectTransform* rect);
};

}  // namespace engine
