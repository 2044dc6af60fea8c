#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

// The HUD's full-screen drag area under every button: the held finger's move
// of the frame turns the camera, and a short still touch is a tap on the town
// (an ally tapped opens its interaction). Reads its finger before the rig reads
// the drag.
class TouchField : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
  ENGINE_BEHAVIOUR_ORDER(TouchField, "TouchField", -10)

 public:
  // A touch is a tap while it is this young (seconds) and this near where it was (pixels).
  static constexpr float tapTimeThreshold = 0.2f;
  static constexpr float tapMoveThreshold = 10.0f;
  // How far a tap reaches into the town, metres.
  static constexpr float tapReach = 200.0f;

  void Update() override;
  void OnPointerDown(engine::PointerEventData& pointer) override;
  void OnPointerUp(engine::PointerEventData& pointer) override;
  void HandleTap(engine::Vector2 screenPosition);

  // The drag of this frame in screen pixels, vertical turned over.
  engine::Vector2 TouchDist() const { return touchDist_; }
  bool Pressed() const { return pressed_; }

 private:
  engine::Vector2 PointerPosition() const;

  engine::Vector2 touchDist_;
  engine::Vector2 pointerOld_;
  int pointerId_ = 0;
  bool pressed_ = false;
  float timeSinceDown_ = 0.0f;
};
