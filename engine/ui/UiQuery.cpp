/*
 * Judges visibility from the object and what holds it, running the activity and canvas checks
 * before the walk up through the panels.
 */
#include "engine/ui/UiQuery.h"

#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenAnimation.h"

namespace engine {

namespace {
bool OnWorldCanvas(const GameObject& object) {
  const Canvas* canvas = object.GetComponentInParent<Canvas>();
  return canvas && canvas->IsWorldSpace();
}
}  // namespace

bool UiQuery::IsShown(const GameObject& object) {
  if (!object.activeInHierarchy() || object.IsPendingDestroy()) return false;
  const Canvas* canvas = object.GetComponentInParent<Canvas>();
  if (!canvas || !canvas->isActiveAndEnabled()) return false;
  if (CanvasGroup::EffectiveAlpha(object) <= 0.0f) return false;
  // Starts at the object itself, so its own panel counts too. The panel's flag decides here,
  // whatever its alpha: one no longer visible hides its contents even while still partly opaque.
  for (const Transform* t = object.transform(); t; t = t->parent())
    if (const auto* panel = t->gameObject()->GetComponent<ScreenAnimation>(); panel && !panel->isVisible()) return false;
  return true;
}

RectTransform* UiQuery::FindShownWidget(const World& world, std::string_view name) {
  // The name is compared first, which spares other widgets the hierarchy walks.
  for (RectTransform* rect : world.FindAll<RectTransform>())
    if (rect->gameObject()->Name() == name && IsShown(*rect->gameObject()) && !OnWorldCanvas(*rect->gameObject()))
      return rect;
  return nullptr;
}

}  // namespace engine
