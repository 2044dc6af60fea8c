#pragma once

#include "Scripts/Data/Enums/AnimationType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// Drives the player's animation (not to be confused with SelectAnimtionEvent).
class SelectAnimationEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  ::AnimationType AnimationType{};

  void WriteFields(engine::Trace::Fields& fields) const override { fields["AnimationType"] = EnumName(AnimationType); }
};
