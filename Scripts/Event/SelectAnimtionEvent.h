#pragma once

#include "Scripts/Data/Enums/AnimationType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// An animation was equipped in the shop; only the shop items hear it.
class SelectAnimtionEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  ::AnimationType AnimationType{};

  void WriteFields(engine::Trace::Fields& fields) const override { fields["AnimationType"] = EnumName(AnimationType); }
};
