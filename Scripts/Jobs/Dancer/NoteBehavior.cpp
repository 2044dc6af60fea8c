#include "Scripts/Jobs/Dancer/NoteBehavior.h"

void NoteBehavior::Reset() {
  isHeld = false;
  isProcessed = false;
  holdTimer = 0.0f;
  heldScore = 0;
  isInPerfectZone = false;
  isInGoodZone = false;
  isInBadZone = false;
  hasReachedBottom = false;
  lastHoldEffectTime = 0.0f;
}
