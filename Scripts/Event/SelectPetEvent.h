#pragma once

#include "Scripts/Data/Enums/PetType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// A pet was equipped; Default when unequipped.
class SelectPetEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  ::PetType PetType{};

  void WriteFields(engine::Trace::Fields& fields) const override { fields["PetType"] = EnumName(PetType); }
};
