/*
 * Carries the backpack type. The field shares its enum's name, so the type is written with a
 * leading ::.
 */
#pragma once

#include "Scripts/Data/Enums/BaloType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// A backpack was equipped or unequipped.
class SelectBaloEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  ::BaloType BaloType{};

  void WriteFields(engine::Trace::Fields& fields) const override { fields["BaloType"] = EnumName(BaloType); }
};
