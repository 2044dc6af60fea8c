#pragma once

#include "engine/object/Behaviour.h"

// A pet that follows the avatar.
class Pet : public engine::Behaviour {
  ENGINE_BEHAVIOUR(Pet, "Pet")

 public:
  // Prepares a pet taken from its pool; the set-up comes with the pet's own behaviour.
  void SetInfo() {}
};
