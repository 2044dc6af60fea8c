/*
 * Declares factories that each build a tween of one widget property towards a given end value and
 * return it to the caller.
 */
#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Tweens.h"

namespace engine {

// Forward declarations are enough here, as the widgets are only taken by reference.
class CanvasGroup;
class Graphic;
class Image;
class ScrollRect;

// Tweens of widgets, each tied to its widget.
class UiTweens {
 public:
  static Tweens::FloatTween Fade(Graphic& graphic, float alpha, float duration);
  static Tweens::FloatTween Fade(CanvasGroup& group, float alpha, float duration);
  static std::shared_ptr<ValueTween<Color>> ColorTo(Graphic& graphic, Color color, float duration);
  static Tweens::FloatTween FillAmount(Image& image, float amount, float duration);
  static Tweens::FloatTween VerticalNormalizedPosition(ScrollRect& scroll, float position, float duration);
};

}  // namespace engine
