/*
 * Carries the judgement of a single note, which the constructor makes the sender supply, and
 * traces it by enum name.
 */
#pragma once

#include "Scripts/Data/Enums/DanceHitType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// One rhythm note was judged.
class DanceHitEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  explicit DanceHitEvent(::DanceHitType hitType) : hitType(hitType) {}

  ::DanceHitType hitType{};

  void WriteFields(engine::Trace::Fields& fields) const override { fields["hitType"] = EnumName(hitType); }
};
