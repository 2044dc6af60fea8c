/*
 * Clicks and SetIsOn both change the state through SetIsOnWithoutNotify, and listeners run
 * afterwards, so they already find the new value and check mark; setting an unchanged value calls
 * nobody.
 */
#include "engine/ui/Toggle.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  if (graphic) graphic->SetEnabled(on);
}

bool Toggle::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(*gameObject());
}

void Toggle::OnPointerClick(PointerEventData& /*pointer*/) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
