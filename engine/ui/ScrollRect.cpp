/*
 * Scrolls by moving the content's anchored y between 0 at the top and ScrollRange at the bottom.
 * Dragging and the normalized position both work on that one value, so no second scroll state has
 * to be kept in step.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* ScrollRect::View() const { return viewport ? viewport.Get() : GetComponent<RectTransform>(); }

float ScrollRect::ScreenScale() const {
  const float scale = content ? Canvas::ScaleAt(*content->gameObject()->transform()) : 1.0f;
  return scale > 0.0f ? scale : 1.0f;
}

float ScrollRect::ScrollRange() const {
  const RectTransform* view = View();
  if (!content || !view) return 0.0f;
  // With content 900 and view 600 pixels high at scale 1.5, the range is 200 units; y = 50 then
  // reads as position 0.75.
  return std::max(0.0f, content->Size().y - view->Size().y) / ScreenScale();
}

float ScrollRect::verticalNormalizedPosition() const {
  const float range = ScrollRange();
  if (range <= 0.0f) return 1.0f;
  return Mathf::Clamp01(1.0f - content->anchoredPosition.y / range);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
  if (!content) return;
  content->anchoredPosition.y = (1.0f - Mathf::Clamp01(position)) * ScrollRange();
}

void ScrollRect::OnDrag(PointerEventData& pointer) {
  if (!content) return;
  content->anchoredPosition.y =
      std::clamp(content->anchoredPosition.y + pointer.delta.y / ScreenScale(), 0.0f, ScrollRange());
}

}  // namespace engine
