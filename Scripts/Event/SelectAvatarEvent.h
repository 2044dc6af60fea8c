#pragma once

#include "Scripts/Data/Enums/AvatarType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// An avatar was tapped on the avatar choice.
class SelectAvatarEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  ::AvatarType AvatarType{};

  void WriteFields(engine::Trace::Fields& fields) const override { fields["AvatarType"] = EnumName(AvatarType); }
};
