/*
 * Combines the canvas groups on an object and its ancestors by walking the parent links to the
 * root. Alphas multiply and flags are ANDed, so with no group in the chain the results are 1 and
 * true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/object/GameObject.h"

namespace engine {

namespace {
template <typename Fn>
void ForEachGroupAbove(const GameObject& object, Fn&& fn) {
  for (const Transform* t = object.transform(); t; t = t->parent())
    for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) fn(*group);
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float alpha = 1.0f;
  // Groups of 0.5 and 0.5 give 0.25.
  ForEachGroupAbove(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
  return alpha;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool allowed = true;
  ForEachGroupAbove(object, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts; });
  return allowed;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  ForEachGroupAbove(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
  return allowed;
}

}  // namespace engine
