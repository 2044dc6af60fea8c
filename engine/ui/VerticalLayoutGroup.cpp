/*
 * Stacks the children in Rebuild and totals them in PreferredHeight; both go through
 * ForEachLaidOut and HeightOf, so they agree on which children count and how tall each is.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
template <typename Fn>
void ForEachLaidOut(const GameObject& group, Fn&& fn) {
  for (Transform* child : group.transform()->children()) {
    GameObject* object = child->gameObject();
    if (!object->activeSelf() || object->IsPendingDestroy()) continue;
    if (RectTransform* rect = object->GetComponent<RectTransform>()) fn(*rect);
  }
}

// In the child's own units, which the canvas scales to the screen.
float HeightOf(const RectTransform& rect) {
  const float scale = Canvas::ScaleAt(*rect.gameObject()->transform());
  return scale > 0.0f ? rect.Size().y / scale : rect.sizeDelta.y;
}
}  // namespace

void VerticalLayoutGroup::Rebuild() {
  float y = padding.top;
  ForEachLaidOut(*gameObject(), [&](RectTransform& rect) {
    // Read before the anchors change, because a stretched child's height depends on them;
    // afterwards sizeDelta.y alone carries it.
    const float height = HeightOf(rect);
    rect.anchorMin.y = 1.0f;
    rect.anchorMax.y = 1.0f;
    rect.pivot.y = 1.0f;
    rect.sizeDelta.y = height;
    // With padding.top 10, spacing 5 and heights 40 and 60, the children land at -10 and -55.
    rect.anchoredPosition.y = -y;
    y += height + spacing;
  });
}

float VerticalLayoutGroup::PreferredHeight() const {
  float height = padding.top + padding.bottom;
  int count = 0;
  ForEachLaidOut(*gameObject(), [&](RectTransform& rect) {
    height += HeightOf(rect);
    ++count;
  });
  // Spacing goes between children only, so three children add it twice and an empty group needs
  // just its padding.
  return count > 0 ? height + spacing * static_cast<float>(count - 1) : height;
}

}  // namespace engine
