#pragma once

#include "engine/object/Behaviour.h"

// The judging state of one rhythm note.
class NoteBehavior : public engine::Behaviour {
  ENGINE_BEHAVIOUR(NoteBehavior, "NoteBehavior")

 public:
  // Clears what a note taken again from its pool kept from its last fall.
  void Reset();

  bool isHeld = false;
  bool isProcessed = false;
  float holdTimer = 0.0f;
  int heldScore = 0;
  bool isInPerfectZone = false;
  bool isInGoodZone = false;
  bool isInBadZone = false;
  bool hasReachedBottom = false;
  float lastHoldEffectTime = 0.0f;
};
