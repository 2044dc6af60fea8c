/*
 * Tells listeners which kind of trigger was entered. The sender sets the type after creating the
 * event, since no constructor takes it.
 */
#pragma once

#include "Scripts/Data/Enums/MissionTriggerType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// The player's car entered a taxi mission trigger.
class OnPlayerEnteredTrigger final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  ::MissionTriggerType MissionTriggerType{};

  void WriteFields(engine::Trace::Fields& fields) const override {
    fields["MissionTriggerType"] = EnumName(MissionTriggerType);
  }
};
