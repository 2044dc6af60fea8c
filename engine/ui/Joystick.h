#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// An on-screen stick. A pointer pressed in its area and dragged sets the two
// axes: the offset from the area's centre over the area's half size (times
// handleRange), held inside the unit circle. Releasing centres it. While held
// it also tells how far its finger moved in the frame, for aiming by drag.
class Joystick : public Behaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
  ENGINE_BEHAVIOUR(Joystick, "Engine.UI.Joystick")

 public:
  float handleRange = 1.0f;
  float deadZone = 0.0f;
  Handle<RectTransform> handle;  // the knob, moved with the stick when set

  float Horizontal() const { return input_.x; }
  float Vertical() const { return input_.y; }
  Vector2 Direction() const { return input_; }
  // The holding finger's move since the previous frame, in screen pixels;
  // zero when it stood still or nothing holds the stick.
  Vector2 FrameDelta() const;
  // Where a pointer goes for the stick to read direction (each axis -1..1).
  Vector2 ScreenPointFor(Vector2 direction) const;
  // Centres the stick, as a pointer going up does.
  void Release();

  void OnPointerDown(PointerEventData& pointer) override;
  void OnDrag(PointerEventData& pointer) override;
  void OnPointerUp(PointerEventData& pointer) override;

 private:
  void Follow(Vector2 position);
  Vector2 Radius() const;

  Vector2 input_;
  bool held_ = false;
  int fingerId_ = 0;  // the touch holding the stick, while held_
};

}  // namespace engine
