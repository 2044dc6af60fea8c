/*
 * Opens a door when the player enters its trigger, by tweening its parts to their open rotation,
 * position or both. OnOpen and OnMove set isOpen, which nothing here clears, so later entries do
 * nothing.
 */
#include "town/house/DoorAutoOpen.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"

void DoorAutoOpen::OnTriggerEnter(engine::Collider& other) {
  const engine::GameObject* toucher = other.gameObject();
  if (isOpen || !toucher || !toucher->CompareTag("Player")) return;
  OnOpen();
  OnMove();
}

// Parts without an open rotation (or position) stay where they are.
void DoorAutoOpen::OnOpen() {
  if (!isRotate) return;
  isOpen = true;
  for (std::size_t i = 0; i < std::min(rotate.size(), euler.size()); ++i)
    if (engine::Transform* part = rotate[i].Get()) engine::Tweens::LocalRotate(*part, euler[i], kOpenTime);
}

// Does not test isOpen: on a door that both swings and slides, OnOpen has just set it.
void DoorAutoOpen::OnMove() {
  if (!isMove) return;
  isOpen = true;
  for (std::size_t i = 0; i < std::min(rotate.size(), posisitions.size()); ++i)
    if (engine::Transform* part = rotate[i].Get()) engine::Tweens::LocalMove(*part, posisitions[i], kOpenTime);
}
