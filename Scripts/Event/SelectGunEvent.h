/*
 * Carries the equipped gun's type, which the sender sets on the event before sending it to
 * listeners.
 */
#pragma once

#include "Scripts/Data/Enums/GunType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// A gun was equipped.
class SelectGunEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  ::GunType GunType{};

  void WriteFields(engine::Trace::Fields& fields) const override { fields["GunType"] = EnumName(GunType); }
};
