#pragma once

#include "engine/object/Behaviour.h"

// The avatar's gun. Holds no gun yet: it never reloads.
class PlayerGun : public engine::Behaviour {
  ENGINE_BEHAVIOUR(PlayerGun, "PlayerGun")

 public:
  // Nothing to set up: the gun keeps its state across revives.
  void SetInfo() {}
  bool IsReloading() const { return false; }
};
