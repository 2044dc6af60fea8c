/*
 * Turns pointer positions into a stick vector. Press and drag both feed Follow, which divides the
 * offset from the area's centre by Radius, limits the result and places the knob; Release resets
 * it. ScreenPointFor applies the mapping in reverse.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

Vector2 Joystick::Radius() const {
  const RectTransform* area = GetComponent<RectTransform>();
  if (!area) return {};
  const Vector2 size = area->Size();
  return {size.x * 0.5f * handleRange, size.y * 0.5f * handleRange};
}

Vector2 Joystick::ScreenPointFor(Vector2 direction) const {
  const RectTransform* area = GetComponent<RectTransform>();
  if (!area) return {};
  const Vector2 radius = Radius();
  return area->ScreenRect().Center() + Vector2{direction.x * radius.x, direction.y * radius.y};
}

void Joystick::Follow(Vector2 position) {
  const RectTransform* area = GetComponent<RectTransform>();
  const Vector2 radius = Radius();
  // A zero radius would divide by zero below, so the last input is kept.
  if (!area || radius.x <= 0.0f || radius.y <= 0.0f) return;
  const Vector2 offset = position - area->ScreenRect().Center();
  Vector2 input{offset.x / radius.x, offset.y / radius.y};
  // Only vectors longer than 1 are shortened: (3, 4) becomes (0.6, 0.8), while (0.3, 0.4) stays.
  if (input.Magnitude() > 1.0f) input = input.Normalized();
  // Values past the dead zone are not rescaled, so with 0.2 the length jumps from 0 to 0.2.
  input_ = input.Magnitude() < deadZone ? Vector2{} : input;
  if (handle) handle->anchoredPosition = {input_.x * radius.x, input_.y * radius.y};
}

Vector2 Joystick::FrameDelta() const {
  if (!held_) return {};
  const std::optional<Touch> finger = Input::GetTouchById(fingerId_);
  return finger ? finger->deltaPosition : Vector2{};
}

void Joystick::Release() {
  held_ = false;
  input_ = {};
  if (handle) handle->anchoredPosition = {};
}

void Joystick::OnPointerDown(PointerEventData& pointer) {
  held_ = true;
  fingerId_ = pointer.pointerId;
  Follow(pointer.position);
}
void Joystick::OnDrag(PointerEventData& pointer) { Follow(pointer.position); }
void Joystick::OnPointerUp(PointerEventData& /*pointer*/) { Release(); }

}  // namespace engine
