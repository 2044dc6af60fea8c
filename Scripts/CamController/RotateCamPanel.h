#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

class TouchField;

// A panel whose presses drive the touch field with the mouse, for screens that
// cover the touch field but still let the camera turn.
class RotateCamPanel : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
  ENGINE_BEHAVIOUR(RotateCamPanel, "RotateCamPanel")

 public:
  engine::Handle<TouchField> touchField;

  void MouseDown();
  void MouseUp();
  void OnPointerDown(engine::PointerEventData& /*pointer*/) override { MouseDown(); }
  void OnPointerUp(engine::PointerEventData& /*pointer*/) override { MouseUp(); }
};
