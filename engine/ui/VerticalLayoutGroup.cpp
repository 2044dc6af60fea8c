#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/object/GameObject.h"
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
}  // namespace

void VerticalLayoutGroup::Rebuild() {
  float y = padding.top;
  ForEachLaidOut(*gameObject(), [&](RectTransform& rect) {
    const float height = rect.Size().y;
    rect.anchorMin.y = 1.0f;
    rect.anchorMax.y = 1.0f;
    rect.pivot.y = 1.0f;
    rect.sizeDelta.y = height;
    rect.anchoredPosition.y = -y;
    y += height + spacing;
  });
}

float VerticalLayoutGroup::PreferredHeight() const {
  float height = padding.top + padding.bottom;
  int count = 0;
  ForEachLaidOut(*gameObject(), [&](RectTransform& rect) {
    height += rect.Size().y;
    ++count;
  });
  return count > 0 ? height + spacing * static_cast<float>(count - 1) : height;
}

}  // namespace engine
