#include "Scripts/CamController/RotateCamPanel.h"

#include "Scripts/CamController/TouchField.h"
#include "engine/input/Input.h"

namespace {
// The mouse as a pointer of its own: no touch has this id.
constexpr int kMousePointer = -1;

engine::PointerEventData MousePointer() {
  engine::PointerEventData pointer;
  pointer.pointerId = kMousePointer;
  pointer.position = pointer.pressPosition = engine::Input::mousePosition();
  return pointer;
}
}  // namespace

void RotateCamPanel::MouseDown() {
  engine::PointerEventData pointer = MousePointer();
  if (TouchField* field = touchField.Get()) field->OnPointerDown(pointer);
}

void RotateCamPanel::MouseUp() {
  engine::PointerEventData pointer = MousePointer();
  if (TouchField* field = touchField.Get()) field->OnPointerUp(pointer);
}
