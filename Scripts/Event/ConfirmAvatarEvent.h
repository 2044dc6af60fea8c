/*
 * Carries the confirmed avatar type. No constructor takes it, so the sender sets the field before
 * sending the event.
 */
#pragma once

#include "Scripts/Data/Enums/AvatarType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// The avatar choice was confirmed.
class ConfirmAvatarEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  ::AvatarType AvatarType{};

  void WriteFields(engine::Trace::Fields& fields) const override { fields["AvatarType"] = EnumName(AvatarType); }
};
