#include "engine/ui/HoldButton.h"

namespace engine {

void HoldButton::OnPointerDown(PointerEventData& pointer) {
  const bool wasPressed = isPressed();
  fingers_.insert(pointer.pointerId);
  if (!wasPressed) onPointerDown.Invoke();
}

void HoldButton::OnPointerUp(PointerEventData& pointer) {
  // A finger that pressed before the button was last turned off was let go then.
  if (fingers_.erase(pointer.pointerId) == 0 || isPressed()) return;
  onPointerUp.Invoke();
}

void HoldButton::OnDisable() {
  if (!isPressed()) return;
  fingers_.clear();
  onPointerUp.Invoke();
}

}  // namespace engine
