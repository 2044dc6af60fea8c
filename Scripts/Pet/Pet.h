#pragma once

#include "Scripts/Data/Enums/PetType.h"
#include "core/Runtime/TickableManager/TickableBehaviour.h"

// A pet that follows the avatar.
class Pet : public ZorvGame::Core::Runtime::TickManager::TickableBehaviour {
  ENGINE_BEHAVIOUR(Pet, "Pet")

 public:
  ::PetType petType = ::PetType::Default;  // its kind, and the pool it goes back to

  // Prepares a pet taken from its pool; the set-up comes with the pet's own behaviour.
  void SetInfo() {}
};
