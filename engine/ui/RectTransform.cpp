/*
 * Places a rectangle in its parent: the anchors give a span, the size extends it, and the pivot is
 * the point that lands on the offset position.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {};
}

Rect RectTransform::PlacedIn(const Rect& parent, float scale) const {
  // With scale 2, centred anchors and pivot, no offset and size (50, 20), a 200 by 100 parent at
  // the origin gives (50, 30, 100, 40).
  const Vector2 sizeDelta = this->sizeDelta * scale;
  const Vector2 anchoredPosition = this->anchoredPosition * scale;
  const Vector2 low{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
  const Vector2 high{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
  const Vector2 size{high.x - low.x + sizeDelta.x, high.y - low.y + sizeDelta.y};
  const Vector2 reference{low.x + (high.x - low.x) * pivot.x, low.y + (high.y - low.y) * pivot.y};
  const Vector2 pivotAt = reference + anchoredPosition;
  return {pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
}

}  // namespace engine
