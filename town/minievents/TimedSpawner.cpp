/*
 * Counts down each frame; an overdue countdown yields one spawn attempt, not several.
 */
#include "town/minievents/TimedSpawner.h"

#include "engine/loop/Time.h"

void TimedSpawner::Update() {
  time -= engine::Time::deltaTime();
  if (time > 0.0f || count_ > max || !MayAppear()) return;
  TrySpawn();
  time = timeInterval;
}
