/*
 * Runs the click listeners only while the button's flag, its active state and the canvas groups
 * around it all allow it.
 */
#include "engine/ui/Button.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(*gameObject());
}

void Button::OnPointerClick(PointerEventData& /*pointer*/) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
