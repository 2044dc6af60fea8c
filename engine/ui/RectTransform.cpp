#include "engine/ui/RectTransform.h"

#include "engine/input/Screen.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {};
  sizeDelta = {};
}

Rect RectTransform::ParentRect() const {
  const GameObject* object = gameObject();
  const Transform* parent = object ? object->transform()->parent() : nullptr;
  const bool rootCanvas = object && object->GetComponent<Canvas>() && !(parent && parent->GetComponentInParent<Canvas>());
  if (rootCanvas || !parent) return Screen::Current().FullRect();
  if (const auto* parentRect = parent->GetComponent<RectTransform>()) return parentRect->ScreenRect();
  return Screen::Current().FullRect();
}

Rect RectTransform::ScreenRect() const {
  const Rect parent = ParentRect();
  const float scale = gameObject() ? Canvas::ScaleAt(*gameObject()->transform()) : 1.0f;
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
