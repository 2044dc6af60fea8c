#pragma once

#include "Scripts/Data/Enums/JobType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// A job was chosen; None means no job.
class JobEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  explicit JobEvent(::JobType type) : type(type) {}

  ::JobType type{};

  void WriteFields(engine::Trace::Fields& fields) const override { fields["type"] = EnumName(type); }
};
