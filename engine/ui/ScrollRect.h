#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A vertical scroll view: content taller than the viewport slides inside it.
// The vertical position runs from 1 (top of the content shown) to 0 (bottom).
// The content hangs from the viewport's top edge.
class ScrollRect : public Behaviour, public IDragHandler {
  ENGINE_BEHAVIOUR(ScrollRect, "Engine.UI.ScrollRect")

 public:
  Handle<RectTransform> content;
  Handle<RectTransform> viewport;  // this object's own rectangle when unset

  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);
  void OnDrag(PointerEventData& pointer) override;
  // The rectangle its content is seen through, and cut to.
  RectTransform* View() const;
  // Screen pixels per unit of the content's own sizes.
  float ScreenScale() const;

 private:
  // In the content's own units, which the canvas scales to the screen.
  float ScrollRange() const;
};

}  // namespace engine
